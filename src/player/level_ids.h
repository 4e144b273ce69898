#pragma once

#include <string_view>

namespace hn {

/// The values of `SETTING_DIFFICULTY`.
enum class Difficulty { Normal, Hard, Easy, Zen };

enum class Season { None, Winter, Easter, Summer, Haloween };

/// The season whose resources scene is `scene`.
constexpr Season SeasonOfScene(std::string_view scene) {
  if (scene == "winter") return Season::Winter;
  if (scene == "easter") return Season::Easter;
  if (scene == "summer") return Season::Summer;
  return scene == "haloween" ? Season::Haloween : Season::None;
}

inline constexpr int SPECIAL_LEVELS_LAST_INDEX = 12;  ///< Levels in a seasonal warehouse.
inline constexpr int RODEO_LAST_LEVEL = 8;
inline constexpr int SURVIVAL_LAST_LEVEL = 10;
inline constexpr int kTrainingLastLevel = 17;  ///< Trainings are numbered from 0, all other levels from 1.
inline constexpr int RANDOM_LEVEL_MIN = 1;
inline constexpr int RANDOM_LEVEL_MAX_EXCLUSIVE = 9;

/// A level's id is its mode's base plus its number.
inline constexpr int kTrainingIdBase = 100;
inline constexpr int kRodeoIdBase = 171;
inline constexpr int kSurvivalIdBase = 180;
inline constexpr int kRandomLevelId = 179;   ///< Shared with the last rodeo level.
inline constexpr int kSandboxLevelId = 180;  ///< Only records that the sandbox was tried.

/// The id base of a seasonal warehouse; -1 for no season.
constexpr int GetSpecialBaseOffset(Season season) {
  return season == Season::None ? -1 : 119 + (static_cast<int>(season) - 1) * SPECIAL_LEVELS_LAST_INDEX;
}

/// Values of `_goToLevelSelection`: the list that the menu opens. 1 to 10 are the warehouses' lists.
enum ReturnCode {
  kReturnHome = 0,
  kReturnDrivingTrainings = 100,
  kReturnPalletTrainings = 101,
  kReturnChallengeTrainings = 102,
  kReturnSeasonal = 103,
  kReturnRodeo = 199,
  kReturnPlayMenu = 200,
  kReturnSurvival = 264,
};

}  // namespace hn
