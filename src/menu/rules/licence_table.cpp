/*
 * Builds a rising table of total experience and finds levels, their bounds and the progress
 * between them by looking amounts up in it. Amounts are clamped to the table first.
 */
#include "menu/rules/licence_table.h"

#include <algorithm>

namespace hn {

std::vector<int> LicenceTable::BuildExperienceTable(int maxLevel) {
  std::vector<int> table = {0, 25, 100, 200, 400, 800, 1600, 3200, 6400, 12800};
  for (int step = 1; std::ssize(table) < maxLevel; ++step) {
    // Step 1 adds 6400 + 262 to 12800, so level 11 begins at 19462.
    table.push_back(table.back() + 6400 + step * (250 + 12 * step));
  }
  return table;
}

int LicenceTable::ClampTotalXp(int experience) const { return std::clamp(experience, 0, GetMaxTotalXp()); }

int LicenceTable::GetPlayerLevel(int experience) const {
  // Counts the thresholds at or below the amount: exactly 25 passes two of them and is level 2.
  const auto nextLevel = std::ranges::upper_bound(_experienceForLevels, ClampTotalXp(experience));
  return static_cast<int>(nextLevel - _experienceForLevels.begin());
}

int LicenceTable::GetLevelStartXp(int level) const {
  // With 99 levels the top one spans entries 97 to 98, so its progress reads as full.
  return _experienceForLevels[IsMaxLevel(level) ? GetMaxLevel() - 2 : std::max(level - 1, 0)];
}

int LicenceTable::GetLevelEndXp(int level) const {
  return _experienceForLevels[std::clamp(level, 0, GetMaxLevel() - 1)];
}

LicenceProgress LicenceTable::ProgressOf(int experience) const {
  const int level = GetPlayerLevel(experience);
  const int start = GetLevelStartXp(level);
  return {.level = level, .done = ClampTotalXp(experience) - start, .span = GetLevelEndXp(level) - start};
}

std::string LicenceNameKey(int level) { return "License_level_hnqr_" + std::to_string(std::min(level, 10)); }

}  // namespace hn
