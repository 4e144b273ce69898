/*
 * Compares stored progress, experience or stars with thresholds to tell what is open and what has
 * just opened. Each function works from its arguments alone and stores nothing.
 */
#include "menu/rules/unlocks.h"

namespace hn {

LessonState LessonStateOf(int category, int index, int progress) {
  if (progress >= 2) return LessonState::Passed;
  // The last category is three pairs of challenges, and each pair can be begun at once.
  const bool beginsACourse = category == kTrainingCategories - 1 ? index % 2 == 0 : index == 0;
  return beginsACourse || progress > 0 ? LessonState::Open : LessonState::Locked;
}

std::optional<LicensedMode> NewlyOpenedMode(const LicenceTable& licence, int recordedExperience, int experience) {
  if (recordedExperience <= 0) return std::nullopt;
  const int before = licence.GetPlayerLevel(recordedExperience);
  const int now = licence.GetPlayerLevel(experience);
  std::optional<LicensedMode> opened;
  for (const LicensedMode mode : kLicensedModes) {
    // Later matches overwrite earlier ones: a jump from level 2 to level 7 passes 3, 5 and 7 and
    // gives the mode for 7.
    if (before < LicenceLevelFor(mode) && LicenceLevelFor(mode) <= now) opened = mode;
  }
  return opened;
}

std::optional<int> NewlyOpenedWarehouse(std::span<const int> starsToUnlock, int recordedStars, int stars) {
  if (recordedStars == 0) return std::nullopt;
  // Starts at 1, so the first warehouse is not announced.
  for (int warehouse = 1; warehouse < std::ssize(starsToUnlock); ++warehouse) {
    if (recordedStars < starsToUnlock[warehouse] && starsToUnlock[warehouse] <= stars) return warehouse;
  }
  return std::nullopt;
}

}  // namespace hn
