#pragma once

namespace hn {

/// The running power-ups and the operator's perks that change what a level pays or allows.
struct BonusSources {
  bool doubleCash = false;
  bool doubleLetters = false;
  bool doubleXp = false;
  bool extraTime = false;
  float operatorCash = 0;  ///< A fraction added to the cash multiplier.
  float operatorXpPercent = 0;
  bool timeAdvantaged = false;
  bool overtimeTrained = false;
  bool riskTaker = false;
};

struct LevelBonuses {
  float _cashMultiplier = 1;
  float _xpMultiplier = 1;
  int _lettersMultiplier = 1;
  float _extraTime = 0;      ///< Seconds added to the level's three time limits.
  float _crashPenalty = 50;  ///< Points taken for a counted crash.
};

LevelBonuses ComputeBonuses(const BonusSources& sources);

}  // namespace hn
