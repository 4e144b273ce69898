#pragma once

#include <string>

#include "player/missions/mission_rules.h"

namespace hn {

/// In the order of a row's `missionIcons`.
enum class MissionIcon { Levels, Cash, Experience, Letters, Crashes, Pallets, AllDaily };

/// What a row says of its mission.
struct MissionRow {
  MissionIcon icon = MissionIcon::Levels;
  std::string text;
  std::string statusText;  ///< "3/15".
  float progress = 0;      ///< 0 to 1.
};

/// `done` is the progress so far; of the all-daily mission, the number of daily missions claimed.
MissionRow DescribeMission(const MissionTask& task, int status, int done);

struct TokenReward {
  int small = 0;
  int big = 0;
};

constexpr TokenReward DailyMissionReward(int slot) {
  return slot == kAllDailySlot ? TokenReward{500, 100} : TokenReward{100, 0};
}
inline constexpr TokenReward kWeeklyMissionReward{0, 500};

}  // namespace hn
