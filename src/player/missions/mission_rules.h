#pragma once

#include <array>
#include <chrono>

#include "player/level_progress.h"
#include "player/open_modes.h"
#include "player/random_range.h"

namespace hn {

/// The numbers are kept in the preferences.
enum MissionId {
  MISSION_PALLETS = 0,           ///< Daily slot 0.
  MISSION_EXPERIENCE = 1,        ///< Daily slot 1.
  MISSION_CASH = 2,              ///< Daily slot 1.
  MISSION_LETTERS = 3,           ///< Daily slot 1.
  MISSION_LEVELS_IN_MODE = 4,    ///< Daily slot 2; its second value is a `MissionMode`.
  MISSION_WAREHOUSE_LEVELS = 5,  ///< Daily slot 3; its second value is the warehouse's index.
  MISSION_HARD_LEVEL = 6,        ///< Daily slot 3; its first value is a level number, its second 1.
  MISSION_CRASHES = 7,           ///< Daily slot 3.
  MISSION_ALL_DAILY = 20,        ///< Daily slot 4.
  MISSION_WEEKLY_PALLETS = 21,
  MISSION_WEEKLY_CASH = 22,
  MISSION_WEEKLY_LETTERS = 23,
};
inline constexpr int kMissionIdCount = 30;
inline constexpr int kDailySlotCount = 5;
inline constexpr int kAllDailySlot = 4;

enum MissionMode { kMissionCareer, kMissionTraining, kMissionRodeo, kMissionRandomDelivery };

/// A mission's status is one of these, or `kMissionStarted` plus its progress.
enum MissionStatus { kMissionNotStarted = 0, kMissionCompleted = 2, kMissionClaimed = 3, kMissionStarted = 4 };

/// A mission as it was given.
struct MissionTask {
  int id = 0;
  int value1 = 0;  ///< The target.
  int value2 = 0;

  bool operator==(const MissionTask&) const = default;
};

using DailyMissions = std::array<MissionTask, kDailySlotCount>;

constexpr bool IsValidMissionId(int id) { return id >= 0 && id < kMissionIdCount; }

/// Whether `task` is one that the draw could have given to that daily slot, or as the weekly mission.
bool FitsDailySlot(const MissionTask& task, int slot);
bool IsWeeklyTask(const MissionTask& task);

/// The progress that a status stands for; 0 unless the mission is under way.
constexpr int MissionProgress(int status) { return status > kMissionStarted ? status - kMissionStarted : 0; }

/// The status after `amount` more progress. A completed or claimed mission stays as it is.
int AddMissionProgress(int status, int amount);

/// One more than the number of career levels played: the hard-level mission names a level below it.
int HighestUnlockedLevel(const LevelProgress& progress);

DailyMissions DrawDailyMissions(const OpenModes& open, int highestUnlockedLevel, const RandomRange& range);
MissionTask DrawWeeklyMission(const RandomRange& range);

/// 10:00 tomorrow.
std::chrono::local_seconds NextDailyReset(std::chrono::local_seconds now);

/// 10:00 on the coming Monday. On a Monday that is a week ahead for a new mission, and today for one that is kept.
std::chrono::local_seconds NextWeeklyReset(std::chrono::local_seconds now, bool keepsMission);

}  // namespace hn
