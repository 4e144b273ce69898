/*
 * Folds the level of each pallet into one survey and turns successive surveys into counter values.
 */
#include "levels/rodeo/stacking.h"

#include <algorithm>

#include "levels/delivery/paleta_dolna.h"

namespace hn {

bool StackChecker::IsTouchingForklift() const { return _paletaDolna->IsTouching(); }

void StackSurvey::Add(int level, bool touchingForklift) {
  // A held pallet cannot raise the standing level, though it can still set topReached.
  if (!touchingForklift) standing = std::max(standing, level);
  topReached |= level == kFullStack;
  free &= !touchingForklift;
}

std::vector<int> StackCount::Update(const StackSurvey& survey) {
  std::vector<int> counts;
  const int standing = survey.standing;
  const bool counted = standing >= 2 && (standing < 4 || !survey.topReached);
  if (counted && !_registered[standing]) {
    _registered[standing] = true;
    counts.push_back(standing);
  }
  // Falling from 4 to 2 with levels 2 to 4 registered clears 3 and 4 and returns 2 twice.
  for (int lost = standing + 1; lost < kFullStack; ++lost) {
    if (std::exchange(_registered[lost], false)) counts.push_back(standing);
  }
  return counts;
}

}  // namespace hn
