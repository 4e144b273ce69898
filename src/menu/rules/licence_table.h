#pragma once

#include <string>
#include <vector>

namespace hn {

/// How far an amount of experience is into its licence level.
struct LicenceProgress {
  int level = 1;
  int done = 0;  ///< Experience gained within the level.
  int span = 0;  ///< Experience that the whole level takes.

  float Fraction() const { return span > 0 ? static_cast<float>(done) / static_cast<float>(span) : 1.0f; }
};

/// The total experience at which each licence level begins.
class LicenceTable {
public:
  static constexpr int kDefaultLevels = 99;

  /// `maxLevel` is at least 10: the first ten thresholds are fixed.
  explicit LicenceTable(int maxLevel = kDefaultLevels) : _experienceForLevels(BuildExperienceTable(maxLevel)) {}

  int GetMaxLevel() const { return static_cast<int>(_experienceForLevels.size()); }
  bool IsMaxLevel(int level) const { return level >= GetMaxLevel(); }
  int GetMaxTotalXp() const { return _experienceForLevels.back(); }
  int ClampTotalXp(int experience) const;

  int GetPlayerLevel(int experience) const;

  /// The top level has no end, so it shares the bounds of the one below it.
  int GetLevelStartXp(int level) const;
  int GetLevelEndXp(int level) const;

  LicenceProgress ProgressOf(int experience) const;

private:
  static std::vector<int> BuildExperienceTable(int maxLevel);

  std::vector<int> _experienceForLevels;
};

/// The text key of a licence level's name. Every level from 10 up has the same.
std::string LicenceNameKey(int level);

}  // namespace hn
