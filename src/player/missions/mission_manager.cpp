/*
 * Loads, renews, advances and claims the five daily missions and the weekly one. Progress lives in
 * one status table indexed by mission id, while the current tasks hold only ids and values, so a
 * slot finds its status through its task's id. Loading reads the statuses, then the daily tasks,
 * then the weekly one, and replaces what is damaged or due. Game events enter through Advance,
 * which turns progress into completion; a claim then closes the mission until the next draw.
 * Status changes end in SaveMissionsStatus, which also saves tasks and reset times set just
 * before.
 */
#include "player/missions/mission_manager.h"

#include <algorithm>

#include "core/texts.h"
#include "engine/storage/preferences.h"
#include "player/missions/mission_store.h"
#include "player/player_data_manager.h"
#include "services/local_time.h"

namespace hn {
namespace {

// Without a menu in the scene all modes count as closed, so the draw falls back to career or
// training and to warehouse 0.
OpenModes AskMenuWhatIsOpen() {
  const IOpenModes* menu = Scenes().FindComponent<IOpenModes>("MainMenuManager");
  return menu ? menu->GetOpenModes() : OpenModes{};
}

// Returns the stored text, so that the field in memory and the preference hold the same value. The
// caller still has to save the preferences.
std::string StoreResetTime(const char* key, std::chrono::local_seconds time) {
  std::string text = DateTimeText(time);
  App().Get<Preferences>().SetString(key, text);
  return text;
}

/// What is wrong with stored daily missions; null if nothing is.
const char* DamageOf(const std::string& resetTime, const DailyMissions& missions) {
  if (!ParseDateTime(resetTime)) return "DailyMissionResetTime";
  if (!std::ranges::all_of(missions, IsValidMissionId, &MissionTask::id)) return "daily mission IDs";
  const auto hasTarget = [](const MissionTask& task) { return task.value1 > 0; };
  // The last slot is left out because its mission has no target: its value1 is 0 by design.
  return std::all_of(missions.begin(), missions.begin() + kAllDailySlot, hasTarget) ? nullptr : "daily mission values";
}

}  // namespace

void MissionManager::InitializeMissions() {
  LoadMissionsData();
  powerUps.LoadPowerUpStatus();
}

void MissionManager::LoadMissionsData() {
  // The statuses are all read first: a draw stores every one of them, and keeps what awaits its claim.
  const Preferences& preferences = App().Get<Preferences>();
  playerMissionsDataTable = mission_store::ReadStatuses();
  // A missing daily reset time stands for a first run, for the weekly mission too.
  if (!preferences.HasKey(mission_store::kDailyResetTime)) {
    StartNewDailyMissions();
    StartNewWeeklyMission();
    return;
  }
  dailyMissionResetTime = preferences.GetString(mission_store::kDailyResetTime);
  for (int slot = 0; MissionTask & task : currentDailyMissionsDataTable) task = mission_store::ReadDaily(slot++);
  // Damaged daily missions end the load: the weekly mission stays as it is until the next one.
  if (!RenewDailyMissionsIfDue()) return;

  weeklyMissionResetTime = preferences.GetString(mission_store::kWeeklyResetTime);
  currentWeeklyMissionDataTable = mission_store::ReadWeekly();
  RenewWeeklyMissionIfDue();
}

// Draws a full set but takes from it only for slots with nothing left to claim. With cash in slot
// 1 at status 2, that task stays, while the other slots get new ones.
void MissionManager::StartNewDailyMissions() {
  const int highestLevel = HighestUnlockedLevel(Player().progress);
  log::Info("Highest Unlocked level = {}", highestLevel);
  // Clears claimed and unfinished statuses, so that a newly drawn mission does not inherit the
  // progress of an earlier one with the same id.
  ResetStatuses(0, MISSION_ALL_DAILY);

  const DailyMissions drawn = DrawDailyMissions(AskMenuWhatIsOpen(), highestLevel, RangeOf(App().random));
  dailyMissionResetTime = StoreResetTime(mission_store::kDailyResetTime, NextDailyReset(LocalNow()));
  for (int slot = 0; slot < kDailySlotCount; ++slot) {
    MissionTask& task = currentDailyMissionsDataTable[slot];
    // The fit is tested first: it rejects empty or damaged tasks, whose id could be outside the
    // status table and make StatusOf throw.
    if (FitsDailySlot(task, slot) && StatusOf(task) == kMissionCompleted) {
      log::Info("Mission {} was completed but not claimed. Not giving a new one.", slot + 1);
    } else {
      task = drawn[slot];
      mission_store::WriteDaily(slot, task);
    }
  }

  log::Info("Started new Daily Missions, reset time: {}", dailyMissionResetTime);
  log::Info(
      "Daily Missions: Mission 1:{}, value:{}, Mission 2:{}, value:{}, Mission 3:{}, value1:{}, value2:{}, "
      "Mission 4:{}, value1:{}, value2:{}, Mission 5:{}",
      drawn[0].id, drawn[0].value1, drawn[1].id, drawn[1].value1, drawn[2].id, drawn[2].value1, drawn[2].value2,
      drawn[3].id, drawn[3].value1, drawn[3].value2, drawn[4].id);
  SaveMissionsStatus();
}

void MissionManager::StartNewWeeklyMission() {
  MissionTask& task = currentWeeklyMissionDataTable;
  const bool keep = IsWeeklyTask(task) && StatusOf(task) == kMissionCompleted;
  // The time moves on even for a kept mission, and whether it is kept decides which Monday is
  // chosen.
  weeklyMissionResetTime = StoreResetTime(mission_store::kWeeklyResetTime, NextWeeklyReset(LocalNow(), keep));
  if (!keep) {
    ResetStatuses(MISSION_WEEKLY_PALLETS, kMissionIdCount - 1);
    task = DrawWeeklyMission(RangeOf(App().random));
    mission_store::WriteWeekly(task);
    log::Info("Started new Weekly Mission, reset time: {}", weeklyMissionResetTime);
  }
  SaveMissionsStatus();
}

void MissionManager::Advance(MissionId mission, int amount) {
  for (int slot = 0; slot < kDailySlotCount; ++slot) {
    if (currentDailyMissionsDataTable[slot].id == mission) ChangeDailyMissionStatus(slot, amount);
  }
  if (currentWeeklyMissionDataTable.id == mission) ChangeWeeklyMissionStatus(amount);
}

// Zero amounts and claimed missions return early, without a save. An out-of-range slot throws.
void MissionManager::ChangeDailyMissionStatus(int slot, int amount) {
  int& status = StatusOf(currentDailyMissionsDataTable.at(slot));
  if (amount == 0 || status == kMissionClaimed) return;
  status = AddMissionProgress(status, amount);

  // Completed and claimed missions pass through here unchanged, since their progress reads as 0
  // and the least target is 1.
  for (int counted = 0; counted < kAllDailySlot; ++counted) CompleteIfReached(currentDailyMissionsDataTable[counted]);
  int& allDaily = StatusOf(currentDailyMissionsDataTable[kAllDailySlot]);
  // The count is of claimed missions, so the all-daily mission completes once the other four are
  // claimed, not merely completed. The second test keeps a claimed one from being opened again.
  if (DailyMissionsCompletedCount() == kDailySlotCount - 1 && allDaily != kMissionClaimed) allDaily = kMissionCompleted;
  SaveMissionsStatus();
}

void MissionManager::ChangeWeeklyMissionStatus(int amount) {
  int& status = StatusOf(currentWeeklyMissionDataTable);
  if (amount == 0 || status == kMissionClaimed) return;
  status = AddMissionProgress(status, amount);
  CompleteIfReached(currentWeeklyMissionDataTable);
  SaveMissionsStatus();
}

void MissionManager::CompleteDailyMission(int slot) {
  const MissionTask& task = currentDailyMissionsDataTable.at(slot);
  // Only an untouched mission is completed here; one that is under way, completed or claimed keeps
  // its status.
  if (StatusOf(task) == kMissionNotStarted) SetStatus(task, kMissionCompleted);
}

void MissionManager::CompleteWeeklyMission() { SetStatus(currentWeeklyMissionDataTable, kMissionCompleted); }

// The claimed status blocks further progress and is what counts towards the all-daily mission.
void MissionManager::ClaimDailyMission(int slot) { SetStatus(currentDailyMissionsDataTable.at(slot), kMissionClaimed); }

void MissionManager::ClaimWeeklyMission() { SetStatus(currentWeeklyMissionDataTable, kMissionClaimed); }

// Reads the table directly because StatusOf is not const. The result is the raw status, so 9 means
// under way with 5 done.
int MissionManager::GetCurrentDailyMissionStatus(int slot) const {
  return playerMissionsDataTable.at(currentDailyMissionsDataTable.at(slot).id);
}

int MissionManager::GetCurrentWeeklyMissionStatus() const {
  return playerMissionsDataTable.at(currentWeeklyMissionDataTable.id);
}

// Gives 0 for a completed or claimed mission as well, so a full count cannot be read from it.
int MissionManager::GetCurrentDailyMissionStatusAfterItIsStarted(int slot) const {
  return MissionProgress(GetCurrentDailyMissionStatus(slot));
}

int MissionManager::GetCurrentWeeklyMissionStatusAfterItIsStarted() const {
  return MissionProgress(GetCurrentWeeklyMissionStatus());
}

// Counts claims, the all-daily slot included; a mission that still awaits its claim is not
// counted.
int MissionManager::DailyMissionsCompletedCount() const {
  int claimed = 0;
  for (int slot = 0; slot < kDailySlotCount; ++slot) claimed += GetCurrentDailyMissionStatus(slot) == kMissionClaimed;
  return claimed;
}

int MissionManager::MissionsRemainingCount() const {
  // With two daily missions claimed and the weekly one open, this gives 5 - 2 + 1 = 4.
  return kDailySlotCount - DailyMissionsCompletedCount() + (GetCurrentWeeklyMissionStatus() != kMissionClaimed);
}

// The tasks and reset times are only set in the preferences before this, so both draws must end
// with this call.
void MissionManager::SaveMissionsStatus() const {
  mission_store::WriteStatuses(playerMissionsDataTable);
  App().Get<Preferences>().Save();
}

int MissionManager::smallTokenCount() const { return Player().wallet.SmallTokenCount(); }

int MissionManager::bigTokenCount() const { return Player().wallet.BigTokenCount(); }

void MissionManager::AddSmallTokens(int count) {
  Player().wallet.AddSmallTokens(count);
  Player().save.SaveUserData();
}

void MissionManager::AddBigTokens(int count) {
  Player().wallet.AddBigTokens(count);
  Player().save.SaveUserData();
}

// The missions are not loaded here: the player data manager does that once the save is loaded,
// because a draw needs the level progress.
void MissionManager::OnCreate() { Owner().SurviveSceneLoads(); }

void MissionManager::SetStatus(const MissionTask& task, MissionStatus status) {
  StatusOf(task) = status;
  SaveMissionsStatus();
}

void MissionManager::CompleteIfReached(const MissionTask& task) {
  // A target of 0 is treated as 1, so that a mission without progress never completes by itself.
  // With a target of 10, status 14 is progress 10 and becomes completed.
  if (MissionProgress(StatusOf(task)) >= std::max(1, task.value1)) StatusOf(task) = kMissionCompleted;
}

// Both ends are included. Completed missions are spared because their reward is still to be
// claimed.
void MissionManager::ResetStatuses(int firstId, int lastId) {
  for (int id = firstId; id <= lastId; ++id) {
    if (playerMissionsDataTable[id] != kMissionCompleted) playerMissionsDataTable[id] = kMissionNotStarted;
  }
}

bool MissionManager::RenewDailyMissionsIfDue() {
  // Damage is tested before the time, so the parse below is known to succeed.
  if (const char* damage = DamageOf(dailyMissionResetTime, currentDailyMissionsDataTable)) {
    log::Error("Invalid {} → resetting missions", damage);
    StartNewDailyMissions();
    return false;
  }
  if (LocalNow() >= ParseDateTime(dailyMissionResetTime)) {
    log::Info("Daily mission reset time passed → starting new daily missions");
    StartNewDailyMissions();
  }
  return true;
}

// The first three branches differ only in what they log and all lead to a new draw. The parse
// comes first because the last comparison needs a valid time.
void MissionManager::RenewWeeklyMissionIfDue() {
  const auto resetTime = ParseDateTime(weeklyMissionResetTime);
  if (!resetTime) {
    log::Error("Invalid WeeklyMissionResetTime → resetting missions");
  } else if (!IsWeeklyTask(currentWeeklyMissionDataTable)) {
    log::Error("Invalid weekly mission ID → resetting weekly");
  } else if (LocalNow() >= resetTime) {
    log::Info("Weekly mission reset time passed → starting new weekly mission");
  } else {
    return;
  }
  StartNewWeeklyMission();
}

MissionManager& Missions() {
  // Must come before the manager is used, or its tables could still be empty.
  Player();  // Its creation loads the missions.
  return *Handle<MissionManager>(MissionManager::Instance());
}

}  // namespace hn
