#pragma once

#include <array>
#include <string>

#include "core/singleton.h"
#include "player/missions/mission_rules.h"
#include "player/missions/power_up_timers.h"

namespace hn {

/// The five daily missions, the weekly one and the power-ups. They live in the preferences, not in the save.
class MissionManager : public Singleton<MissionManager> {
public:
  PowerUpTimers powerUps;

  /// The mission of each daily slot, and the weekly one, with their values.
  DailyMissions currentDailyMissionsDataTable{};
  MissionTask currentWeeklyMissionDataTable;

  /// When new missions are due, as local date-time texts.
  std::string dailyMissionResetTime;
  std::string weeklyMissionResetTime;

  /// Loads the missions and the power-ups.
  void InitializeMissions();
  /// Loads the missions, and draws new ones where they are due or damaged.
  void LoadMissionsData();
  /// A mission that is completed but not claimed stays.
  void StartNewDailyMissions();
  void StartNewWeeklyMission();

  /// Adds progress to the daily or weekly mission with this id, if the player has it.
  void Advance(MissionId mission, int amount);
  void ChangeDailyMissionStatus(int slot, int amount);
  void ChangeWeeklyMissionStatus(int amount);

  /// Completes a mission that has no progress to count.
  void CompleteDailyMission(int slot);
  void CompleteWeeklyMission();
  void ClaimDailyMission(int slot);
  void ClaimWeeklyMission();

  /// A `MissionStatus`.
  int GetCurrentDailyMissionStatus(int slot) const;
  int GetCurrentWeeklyMissionStatus() const;
  /// The progress so far.
  int GetCurrentDailyMissionStatusAfterItIsStarted(int slot) const;
  int GetCurrentWeeklyMissionStatusAfterItIsStarted() const;

  /// Daily missions that have been claimed.
  int DailyMissionsCompletedCount() const;
  /// Missions that still need the player, 0 to 6.
  int MissionsRemainingCount() const;

  void SaveMissionsStatus() const;

  /// The player's tokens. Adding (or, with a negative count, spending) saves the player data.
  int smallTokenCount() const;
  int bigTokenCount() const;
  void AddSmallTokens(int count);
  void AddBigTokens(int count);

  void OnCreate() override;

private:
  int& StatusOf(const MissionTask& task) { return playerMissionsDataTable.at(task.id); }
  void SetStatus(const MissionTask& task, MissionStatus status);
  void CompleteIfReached(const MissionTask& task);
  void ResetStatuses(int firstId, int lastId);
  /// False when the stored daily missions were damaged, and so drawn anew.
  bool RenewDailyMissionsIfDue();
  void RenewWeeklyMissionIfDue();

  std::array<int, kMissionIdCount> playerMissionsDataTable{};
};

/// The run's missions, loaded. Not to be called once the application is quitting.
MissionManager& Missions();

}  // namespace hn
