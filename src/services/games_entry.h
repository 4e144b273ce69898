#pragma once

#include <string>
#include <vector>

#include "services/games_service.h"

// The game's entry in the games service: its achievements and leaderboards.
namespace hn {

/// Slots of the saved achievements table.
enum AchievementSlot {
  kAchievementAnyUnlocked = 1,  ///< A mark only; the service has no such achievement.
  kAchievement150Crashes = 2,
  kAchievementCollector = 4,  ///< Nothing is left for a loot box to unlock.
  kAchievement15Crashes = 6,
  kAchievementTutorialLetters = 7,
  kAchievementClownCrashes = 8,
  kAchievementFullSet = 10,
  kAchievement50Crashes = 14,
};
inline constexpr int kAchievementSlotsInUse = 15;

/// The service's achievement for a slot, with no progress. Its identifier is empty for a slot that has none.
AchievementState AchievementOfSlot(int slot);

/// Every achievement, with no progress, in the order in which they are listed.
std::vector<AchievementState> AllAchievements();

inline constexpr int kPalletsBoard = 1;

/// The board of rodeo task 1 to 8; no board for any other number.
constexpr int RodeoBoard(int task) { return task >= 1 ? kPalletsBoard + task : 0; }

/// The identifier of board 1 to 9; empty for any other number.
std::string LeaderboardId(int board);

}  // namespace hn
