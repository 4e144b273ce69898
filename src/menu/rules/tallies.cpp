/*
 * Counts a level's stars and its finished challenges by difficulty. The Add functions add to a
 * running total, so many levels can share one, while TallyOf starts from nothing for a single
 * level.
 */
#include "menu/rules/tallies.h"

#include <cmath>

namespace hn {

Tally& Tally::operator+=(const Tally& other) {
  stars += other.stars;
  easy += other.easy;
  normal += other.normal;
  hard += other.hard;
  return *this;
}

void AddLevelProgressAndChallenges(Tally& total, const LevelRecord& level) {
  total.stars += level.stars;
  // Letters at 2 and time at 2 together give easy 1, normal 2 and hard 1.
  if (level.letters == 1) total += {.easy = 1};
  if (level.letters == 2) total += {.easy = 1, .normal = 1};
  if (level.time == 1) total += {.normal = 1};
  if (level.time == 2) total += {.normal = 1, .hard = 1};
  if (level.noCrashes == 1) total += {.hard = 1};
  if (level.noCrashes == 2) total += {.normal = 1, .hard = 1};
  if (level.poster == 1) total += {.normal = 1};
}

void AddSeasonalProgressAndChallenges(Tally& total, LevelRecord level) {
  // The level is a copy, so the caller's record keeps its 2.
  if (level.noCrashes == 2) level.noCrashes = 0;
  AddLevelProgressAndChallenges(total, level);
}

Tally TallyOf(const LevelRecord& level) {
  Tally tally;
  AddLevelProgressAndChallenges(tally, level);
  return tally;
}

bool IsFullyCompleted(const LevelRecord& level) {
  constexpr Tally kFull = FullTally(1);
  const Tally tally = TallyOf(level);
  // Stars are left out, so a level can be complete without all of them.
  return tally.easy == kFull.easy && tally.normal == kFull.normal && tally.hard == kFull.hard;
}

// Halves go to the even number in the default rounding mode: 1 of 8 gives 12, and 3 of 8 gives 38.
int WholePercent(int part, int whole) { return whole > 0 ? static_cast<int>(std::nearbyint(100.0 * part / whole)) : 0; }

}  // namespace hn
