/*
 * Tests the missions first as plain rules, with forced rolls and fixed dates, and then in the
 * manager that stores them. A mission goes from not started to completed and claimed, outlives a
 * restart, and is drawn anew once its reset time has passed or its stored values are damaged.
 * Several tests launch the game repeatedly over one data folder, or load the missions repeatedly
 * in one run, to see what was really stored. The last one does the same for the power-up timers.
 */
#include "core/texts.h"
#include "engine/storage/preferences.h"
#include "player/forced_rolls.h"
#include "player/missions/mission_manager.h"
#include "services/local_time.h"
#include "support/services_run.h"

namespace hn {
namespace {

using namespace std::chrono;

// The 4th and the 11th of January 2027 are Mondays, which the weekly reset times below depend on.
local_seconds At(unsigned januaryDay, int hour) { return local_days(2027y / 1 / januaryDay) + hours{hour}; }

TEST(MissionRules, DailyDraws) {
  struct Case {
    OpenModes open;
    std::vector<int> rolls;  // Slot 1's mission, slot 3's, tier, mode, slot 3's value.
    DailyMissions missions;
  };
  // The tier roll changes at 34 and 67: 33 gives a first target of 10, 34 and 66 give 15, 67 and
  // 100 give 20. The mode roll picks among the open modes, so 81 gives mode 3 here, while 100
  // gives 0 with the default OpenModes. Forced throws when its rolls run out, so a row with four
  // of them also shows that no fifth is drawn.
  const OpenModes all{true, true, 4};
  const Case cases[] = {
      {all, {1, 7, 33, 81}, {{{0, 10}, {1, 5000}, {4, 5, 3}, {7, 10}, {20}}}},
      {all, {2, 7, 66, 80}, {{{0, 15}, {2, 50000}, {4, 10, 2}, {7, 20}, {20}}}},
      {all, {3, 5, 67, 60, 4}, {{{0, 20}, {3, 45}, {4, 15, 1}, {5, 5, 4}, {20}}}},
      {{}, {3, 5, 34, 100}, {{{0, 15}, {3, 30}, {4, 10, 0}, {5, 5, 0}, {20}}}},
      {{}, {1, 6, 100, 61, 8}, {{{0, 20}, {1, 15000}, {4, 15, 0}, {6, 8, 1}, {20}}}},
  };
  for (const Case& each : cases) EXPECT_EQ(DrawDailyMissions(each.open, 9, Forced(each.rolls)), each.missions);
  EXPECT_EQ(DrawWeeklyMission(Forced({22, 66})), (MissionTask{22, 200000}));
  EXPECT_EQ(DrawWeeklyMission(Forced({23, 67})), (MissionTask{23, 100}));
}

TEST(MissionRules, ResetTimes) {
  // The daily reset is at ten on the following day, even when today's ten o'clock is still ahead.
  // With false the weekly one likewise passes over the Monday on which it is asked; with true it
  // takes that same morning.
  EXPECT_EQ(NextDailyReset(At(4, 9)), At(5, 10));
  EXPECT_EQ(NextWeeklyReset(At(4, 9), false), At(11, 10));
  EXPECT_EQ(NextWeeklyReset(At(4, 9), true), At(4, 10));
  EXPECT_EQ(NextWeeklyReset(At(10, 23), false), At(11, 10));
}

TEST(MissionManager, FromProgressToTheAllDailyMission) {
  const TestRun run;
  MissionManager& missions = Missions();
  // An advance of nothing must not count as a start.
  missions.Advance(MISSION_PALLETS, 0);
  EXPECT_EQ(missions.GetCurrentDailyMissionStatus(0), kMissionNotStarted);
  missions.Advance(MISSION_PALLETS, missions.currentDailyMissionsDataTable[0].value1 - 1);
  EXPECT_GT(missions.GetCurrentDailyMissionStatus(0), kMissionStarted);

  for (int slot = 0; slot < kAllDailySlot; ++slot) {
    // Slot 0 already stands one short of its target, so a single step completes it. The other
    // slots get INT32_MAX, which has to complete them without overflowing.
    missions.ChangeDailyMissionStatus(slot, slot == 0 ? 1 : INT32_MAX);
    EXPECT_EQ(missions.GetCurrentDailyMissionStatus(slot), kMissionCompleted);
    missions.ClaimDailyMission(slot);
    // Progress after the claim must not bring the mission back. The count of those remaining drops
    // by one per claim: 5 after slot 0, 4 after slot 1.
    missions.ChangeDailyMissionStatus(slot, 1);
    EXPECT_EQ(missions.MissionsRemainingCount(), 5 - slot);
  }
  missions.ChangeDailyMissionStatus(kAllDailySlot, 2);
  EXPECT_EQ(missions.GetCurrentDailyMissionStatus(kAllDailySlot), kMissionCompleted);
}

TEST(MissionManager, ANewDayKeepsTheWeeklyProgressAndWhatAwaitsItsClaim) {
  const TemporaryFolder folder;
  MissionTask unclaimed;
  {
    const TestRun run({.dataDir = folder.Path() / "data", .startDate = January(5, 12)});
    Missions().ChangeWeeklyMissionStatus(7);
    Missions().ChangeDailyMissionStatus(0, 3);
    // Completed but not claimed, so each later launch must still show the same task in slot 1,
    // past both kinds of reset.
    Missions().CompleteDailyMission(1);
    unclaimed = Missions().currentDailyMissionsDataTable[1];
  }
  // Each launch gives the date, slot 0's progress and the weekly progress. One minute before ten
  // on the 6th all is kept, at ten the daily 3 falls to 0, and the weekly 7 lasts until ten on the
  // 11th.
  const std::tuple<CalendarTime, int, int> launches[] = {
      {January(6, 9, 59), 3, 7}, {January(6, 10), 0, 7}, {January(11, 10), 0, 0}};
  for (std::uint64_t seed = 2; const auto& [date, pallets, weekly] : launches) {
    // Each launch gets another seed, so a redraw would not just repeat the earlier draws and pass
    // for a kept mission.
    const TestRun run({.dataDir = folder.Path() / "data", .seed = seed++, .startDate = date});
    EXPECT_EQ(Missions().GetCurrentDailyMissionStatusAfterItIsStarted(0), pallets);
    EXPECT_EQ(Missions().GetCurrentWeeklyMissionStatusAfterItIsStarted(), weekly);
    EXPECT_EQ(Missions().currentDailyMissionsDataTable[1], unclaimed);
    EXPECT_EQ(Missions().GetCurrentDailyMissionStatus(1), kMissionCompleted);
  }
}

TEST(MissionManager, DamagedMissionsAreDrawnAnewAndDamagedDailyOnesEndTheLoad) {
  const struct {
    const char* key;
    const char* error;
    bool daily;
  } cases[] = {
      {"DailyMissionResetTime", "Invalid DailyMissionResetTime", true},
      {"DailyMission_2", "Invalid daily mission IDs", true},
      {"DailyMission_3_value_1", "Invalid daily mission values", true},
      {"WeeklyMissionResetTime", "Invalid WeeklyMissionResetTime", false},
      {"WeeklyMission_1", "Invalid weekly mission ID", false},
  };
  for (const auto& c : cases) {
    TestRun run;
    // This completion must outlive the damage in all the rows, as the check at the end of the loop
    // shows.
    Missions().CompleteDailyMission(0);
    const MissionTask weekly = Missions().currentWeeklyMissionDataTable;
    Preferences& store = run.app.Get<Preferences>();
    store.SetInt(c.key, -5);
    if (c.daily) store.SetInt("WeeklyMission_1", -5);  // Left for the next load to find.
    const log::Capture lines;
    Missions().LoadMissionsData();
    EXPECT_EQ(lines.Count(c.error), 1) << c.key;
    if (c.daily) {
      // The missing first letter lets the search match both "Weekly" and "weekly". No such line
      // means that the load stopped before it looked at the weekly mission, although that is
      // damaged as well.
      EXPECT_EQ(lines.Count("eekly"), 0) << c.key;
      EXPECT_EQ(Missions().currentWeeklyMissionDataTable, weekly) << c.key;
      Missions().LoadMissionsData();
      EXPECT_EQ(lines.Count("Invalid weekly mission ID"), 1) << c.key;
    }
    // One more load must find nothing to complain of, which shows that the redrawn values were
    // written back to the store.
    Missions().LoadMissionsData();
    EXPECT_EQ(lines.Count(c.error), 1) << c.key;
    for (int slot = 0; const MissionTask& task : Missions().currentDailyMissionsDataTable) {
      EXPECT_TRUE(FitsDailySlot(task, slot++)) << c.key;
    }
    EXPECT_EQ(Missions().GetCurrentDailyMissionStatus(0), kMissionCompleted) << c.key;
    EXPECT_TRUE(IsWeeklyTask(Missions().currentWeeklyMissionDataTable)) << c.key;
  }
}

TEST(PowerUpTimers, RunAcrossLaunchesUntilTheirTime) {
  const TemporaryFolder folder;
  {
    const TestRun run({.dataDir = folder.Path() / "data", .startDate = January(5, 12)});
    Missions().powerUps.ActivatePowerUp(POWERUP_MAGNET, DateTimeText(LocalNow() + 1h));
    // A text that is no date must not switch the power-up on.
    Missions().powerUps.ActivatePowerUp(POWERUP_NO_ADS, "never");
    EXPECT_EQ(Missions().powerUps.GetPowerUpStatus(POWERUP_NO_ADS), "0");
  }
  // The magnet was given an hour at 12:00. This launch begins at 12:59, so after 59 seconds it
  // still runs, and one more second ends it at 13:00 exactly.
  TestRun run({.dataDir = folder.Path() / "data", .startDate = January(5, 12, 59)});
  run.app.Step(59);
  EXPECT_TRUE(Missions().powerUps.IsActive(POWERUP_MAGNET));
  run.app.Step(1);
  EXPECT_EQ(Missions().powerUps.GetPowerUpStatus(POWERUP_MAGNET), "0");
}

}  // namespace
}  // namespace hn
