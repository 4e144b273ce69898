#pragma once

namespace hn {

/// What the save holds about one level: its stars and its four challenge columns.
struct LevelRecord {
  int stars = 0;
  int letters = 0;    ///< 1 collected, 2 collected in time.
  int time = 0;       ///< 1 within the easy limit, 2 within the hard one.
  int noCrashes = 0;  ///< 1 done.
  int poster = 0;     ///< 1 found.
};

/// Stars and completed challenges by difficulty, of one level or summed over many.
struct Tally {
  int stars = 0;
  int easy = 0;
  int normal = 0;
  int hard = 0;

  int Points() const { return stars + easy + normal + hard; }

  Tally& operator+=(const Tally& other);
  bool operator==(const Tally&) const = default;
};

/// Everything that `levels` levels have to give.
constexpr Tally FullTally(int levels) {
  return {.stars = 3 * levels, .easy = levels, .normal = 3 * levels, .hard = 2 * levels};
}

void AddLevelProgressAndChallenges(Tally& total, const LevelRecord& level);

/// As above, for a season's totals, which give nothing for a second step in the no-crashes column.
void AddSeasonalProgressAndChallenges(Tally& total, LevelRecord level);

Tally TallyOf(const LevelRecord& level);

/// Whether all six challenges of the level are done.
bool IsFullyCompleted(const LevelRecord& level);

/// How many stars a level button lights for a stored progress.
constexpr int StarsShown(int progress) { return progress >= 0 && progress <= 2 ? progress : 3; }

/// `part` of `whole` as a whole percentage, halves going to the even number.
int WholePercent(int part, int whole);

}  // namespace hn
