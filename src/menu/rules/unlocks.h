#pragma once

#include <array>
#include <optional>
#include <span>

#include "menu/rules/licence_table.h"

namespace hn {

/// The game modes that a licence level opens, in the order in which they open.
enum class LicensedMode { Rodeo, Survival, RandomDelivery, Sandbox };

inline constexpr std::array kLicensedModes = {LicensedMode::Rodeo, LicensedMode::Survival, LicensedMode::RandomDelivery,
                                              LicensedMode::Sandbox};

constexpr int LicenceLevelFor(LicensedMode mode) { return std::array{3, 5, 7, 10}[static_cast<int>(mode)]; }

/// The licence level that opens the rodeo button at `index` (from 0). The first comes with the mode.
constexpr int LicenceLevelForRodeoLevel(int index) { return index + LicenceLevelFor(LicensedMode::Rodeo); }

inline constexpr int kTrainingCategories = 3;
inline constexpr int kLessonsPerCategory = 6;

enum class LessonState { Locked, Open, Passed };

/// The state of the lesson at `index` in a training category, given its stored progress.
LessonState LessonStateOf(int category, int index, int progress);

/// The last mode that opened between two amounts of experience. Nothing is news against a record of 0.
std::optional<LicensedMode> NewlyOpenedMode(const LicenceTable& licence, int recordedExperience, int experience);

/// The first warehouse (from 0) whose star threshold was passed between two totals. Nothing is news against a record of
/// 0.
std::optional<int> NewlyOpenedWarehouse(std::span<const int> starsToUnlock, int recordedStars, int stars);

/// Whether enough levels were started in this run to ask for a rating. One who said "later" is left alone for longer.
constexpr bool ShouldAskForReview(int levelsPlayed, bool declined) {
  return levelsPlayed > 6 || (levelsPlayed >= 3 && !declined);
}

}  // namespace hn
