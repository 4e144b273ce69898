/*
 * Decides which missions are drawn, which targets they get, how progress is counted and when the
 * next reset falls. The functions keep no state: time, chance and open modes come in as arguments,
 * and storing the results is up to the caller. FitsDailySlot and IsWeeklyTask repeat the id ranges
 * of the draws, so they must change together.
 */
#include "player/missions/mission_rules.h"

#include <algorithm>

#include "core/rounding.h"

namespace hn {
namespace {

using namespace std::chrono;

constexpr hours kResetTime{10};

/// A target for each of the low, middle and high tiers.
using Targets = std::array<int, 3>;

int RollPercent(const RandomRange& range) { return range(0, 101); }

// Rolls of 0 to 33 give the low target, 34 to 66 the middle one and higher rolls the high one. For
// pallets, a roll of 50 gives 15.
int ByTier(int roll, const Targets& targets) { return targets[roll < 34 ? 0 : roll < 67 ? 1 : 2]; }

Targets TargetsOf(int mission) {
  switch (mission) {
    case MISSION_PALLETS: return {10, 15, 20};
    case MISSION_EXPERIENCE: return {5'000, 10'000, 15'000};
    case MISSION_CASH: return {25'000, 50'000, 75'000};
    case MISSION_LETTERS: return {15, 30, 45};
    case MISSION_LEVELS_IN_MODE: return {5, 10, 15};
    case MISSION_WEEKLY_CASH: return {150'000, 200'000, 250'000};
    default: return {50, 75, 100};  // The weekly pallets and letters.
  }
}

MissionTask Tiered(int mission, int tierRoll, int value2 = 0) {
  return {mission, ByTier(tierRoll, TargetsOf(mission)), value2};
}

// Rolls up to 40 give career and 41 to 60 training. Above that, a mode that is still closed is
// replaced by career, so the mission can be played.
MissionMode ModeOf(int roll, const OpenModes& open) {
  if (roll > 80) return open.randomDelivery ? kMissionRandomDelivery : kMissionCareer;
  if (roll > 60) return open.rodeo ? kMissionRodeo : kMissionCareer;
  return roll > 40 ? kMissionTraining : kMissionCareer;
}

}  // namespace

bool FitsDailySlot(const MissionTask& task, int slot) {
  if (slot == kAllDailySlot) return task.id == MISSION_ALL_DAILY;
  constexpr std::array kFirstIds{MISSION_PALLETS, MISSION_EXPERIENCE, MISSION_LEVELS_IN_MODE, MISSION_WAREHOUSE_LEVELS};
  constexpr std::array kLastIds{MISSION_PALLETS, MISSION_LETTERS, MISSION_LEVELS_IN_MODE, MISSION_CRASHES};
  return task.value1 > 0 && task.id >= kFirstIds.at(slot) && task.id <= kLastIds.at(slot);
}

bool IsWeeklyTask(const MissionTask& task) {
  return task.value1 > 0 && task.id >= MISSION_WEEKLY_PALLETS && task.id <= MISSION_WEEKLY_LETTERS;
}

int AddMissionProgress(int status, int amount) {
  if (amount <= 0 || status == kMissionCompleted || status == kMissionClaimed) return status;
  // Raising the status to 4 first marks the mission as started: 0 plus 3 becomes 7, and 2 more
  // make 9, which is progress 5.
  return SaturatingAdd(std::max<int>(status, kMissionStarted), amount);
}

// Counts played levels rather than finding the highest id, which bridges the gap between the two
// id ranges: 43 played in the first and 2 in the second give 46.
int HighestUnlockedLevel(const LevelProgress& progress) {
  int level = 1;
  for (int id = 1; id <= 43; ++id) level += progress.GetLevelProgress(id) > 0;
  for (int id = 200; id <= 249; ++id) level += progress.GetLevelProgress(id) > 0;
  return level;
}

DailyMissions DrawDailyMissions(const OpenModes& open, int highestUnlockedLevel, const RandomRange& range) {
  const int earning = range(MISSION_EXPERIENCE, MISSION_LETTERS + 1);
  const int feat = range(MISSION_WAREHOUSE_LEVELS, MISSION_CRASHES + 1);
  // One roll sets the tier for the whole day, so the daily targets are easy or hard together.
  const int tier = RollPercent(range);
  const int mode = ModeOf(RollPercent(range), open);

  MissionTask featTask{MISSION_CRASHES, tier < 66 ? 10 : 20, 0};
  if (feat == MISSION_HARD_LEVEL) featTask = {feat, range(1, highestUnlockedLevel), 1};
  if (feat == MISSION_WAREHOUSE_LEVELS) {
    featTask = {feat, 5, open.highestWarehouse > 0 ? range(0, open.highestWarehouse + 1) : 0};
  }
  return {Tiered(MISSION_PALLETS, tier), Tiered(earning, tier), Tiered(MISSION_LEVELS_IN_MODE, tier, mode), featTask,
          MissionTask{MISSION_ALL_DAILY}};
}

MissionTask DrawWeeklyMission(const RandomRange& range) {
  const int mission = range(MISSION_WEEKLY_PALLETS, MISSION_WEEKLY_LETTERS + 1);
  return Tiered(mission, RollPercent(range));
}

// Before 10:00 it is still tomorrow: Tuesday 08:00 gives Wednesday 10:00.
local_seconds NextDailyReset(local_seconds now) { return floor<days>(now) + days{1} + kResetTime; }

local_seconds NextWeeklyReset(local_seconds now, bool keepsMission) {
  const local_days today = floor<days>(now);
  // Weekday subtraction wraps to 0 to 6 days, so Wednesday gives 5 and Sunday 1.
  const days toMonday = Monday - weekday{today};
  return today + (toMonday == days{0} && !keepsMission ? days{7} : toMonday) + kResetTime;
}

}  // namespace hn
