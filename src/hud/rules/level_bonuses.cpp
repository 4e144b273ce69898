/*
 * Folds power-ups and operator perks into one LevelBonuses; a perk is added to a doubling, not
 * multiplied by it.
 */
#include "hud/rules/level_bonuses.h"

#include "core/rounding.h"

namespace hn {

LevelBonuses ComputeBonuses(const BonusSources& sources) {
  LevelBonuses bonuses;
  bonuses._cashMultiplier = (sources.doubleCash ? 2.0f : 1.0f) + sources.operatorCash;
  bonuses._lettersMultiplier = sources.doubleLetters ? 2 : 1;

  const float xp = (sources.doubleXp ? 2.0f : 1.0f) + sources.operatorXpPercent / 100;
  // Kept to hundredths: doubled with a 15 percent perk gives 2.15.
  bonuses._xpMultiplier = static_cast<float>(RoundToInt(xp * 100)) / 100;

  if (sources.extraTime) bonuses._extraTime = 10;
  // These two perks do not add up; time advantage goes first.
  if (sources.timeAdvantaged) {
    bonuses._extraTime += 5;
  } else if (sources.overtimeTrained) {
    bonuses._extraTime += 10;
  }

  if (sources.riskTaker) bonuses._crashPenalty *= 2;
  return bonuses;
}

}  // namespace hn
