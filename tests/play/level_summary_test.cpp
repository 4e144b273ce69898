/*
 * Checks what finishing a level pays, saves and offers on its summary. DeliverAllAndFinish brings
 * a level to that point, and ads, crash clearing, loot boxes and the next level are then reached
 * through buttons. Cash, progress and mission counts are compared before and after, because the
 * main rule is that one finished level is counted and paid once. The ad offers are the exception:
 * they may raise the pay or the stars afterwards.
 */
#include "support/level_play_test.h"

namespace hn {
namespace {

using testing::Contains;
using LevelSummaryTest = LevelPlayTest;

int PalletsMissionProgress() { return Missions().GetCurrentDailyMissionStatusAfterItIsStarted(0); }

TEST_F(LevelSummaryTest, ALevelPaysOnceIsSavedAndLeadsToTheNext) {
  Begin("1", [] { SetSetting(SETTING_DIFFICULTY, static_cast<int>(Difficulty::Easy)); });
  Hud().CollectLetters("O");
  Crash();
  DeliverAllAndFinish();
  // From here to the wait, all comes after the finish and must change nothing: no second payment,
  // crash, letter or poster.
  Hud().AdBeforeSummary(false);
  Crash();
  CollectAllLetters();
  Hud().CompletePostersChallenge();
  Await("Button_Continue");
  // 450 of 525 points: two stars on easy, and 450 / 472.5 of the pay.
  EXPECT_THAT(VisibleLabels(), testing::IsSupersetOf({"450", "+ 893", "+ 952", "+ 1"}));

  Play("tap Button_Continue; wait 0.5");
  EXPECT_THAT(VisibleLabels(), Contains("0/6"));
  Play("tap Button_Continue");
  Await("Button_Start");
  EXPECT_EQ(Hud().level.address, (LevelAddress{"1", 2, 2}));

  // Entering another level first means the values read below have come through a change of scene.
  Enter("3");
  EXPECT_EQ(Player().progress.GetLevelProgress(1), 2);
  // 938 * 450 / 472.5 is 893.3, paid as 893; the 10 experience of a full win become 9.5, kept as
  // 9.
  EXPECT_EQ(std::tuple(Cash(), Player().wallet.playerExperience, Player().wallet.playerLetters), std::tuple(893, 9, 1));
  EXPECT_EQ(PalletsMissionProgress(), 2);
}

TEST_F(LevelSummaryTest, ClearingCrashesBringsStarsAndTheBoxButCountsTheLevelOnce) {
  Begin("1");
  Crash(2);
  DeliverAllAndFinish();
  const int paid = Cash();
  EXPECT_EQ(Player().progress.GetLevelProgress(1), 1);
  AwaitAd();
  TapWhenShown("Button_ClearCrashes");
  TapWhenShown("Button_CollectAdReward");
  driver.Frames();
  EXPECT_EQ(Hud().tally._totalCrashesCount, 0) << "the crashes clear as the reward comes";
  Await("Button_OpenBox");
  EXPECT_EQ(Player().progress.GetLevelProgress(1), 3);
  // The stars rise from 1 to 3, but neither cash nor the mission count moves again.
  EXPECT_EQ(Cash(), paid);
  EXPECT_EQ(PalletsMissionProgress(), 2);
  OpenLootBox();
  Await("Button_Continue");
  EXPECT_FALSE(Shows("Button_ClearCrashes"));
}

TEST_F(LevelSummaryTest, AnAdClosedEarlyDropsItsOfferAndLeavesTheButtonsAlive) {
  Begin("1");
  Crash();
  DeliverAllAndFinish();
  const int paid = Cash();
  // Clearing crashes is dropped last, so a leftover claim on the next reward would wipe the crash
  // that is counted at the end.
  for (const char* offer : {"Button_DoubleCash", "Button_ClearCrashes"}) {
    AwaitAd();
    TapWhenShown(offer);
    TapWhenShown("Button_CloseAd");
  }
  AwaitAd();
  EXPECT_EQ(Cash(), paid);

  TapWhenShown("Button_DoubleCash");
  TapWhenShown("Button_CollectAdReward");
  driver.Wait(3);
  EXPECT_EQ(Cash(), 2 * paid);
  EXPECT_THAT(VisibleLabels(), Contains("+ " + NumberText(2 * paid)));
  EXPECT_EQ(Hud().tally._totalCrashesCount, 1) << "the reward went to the offer that was dropped";
  EXPECT_FALSE(Shows("Button_DoubleCash"));
}

TEST_F(LevelSummaryTest, EachChallengePaysOnce) {
  // Returns the gain of one run rather than the balance, since cash carries over from the first
  // run to the second.
  const auto playPerfectly = [&] {
    Begin("1", [] { SetSetting(SETTING_DIFFICULTY, static_cast<int>(Difficulty::Hard)); });
    const int before = Cash();
    CollectAllLetters();
    CollectAllLetters();
    Hud().CompletePostersChallenge();
    const float time = Hud().clock.timer;
    Await("Button_ClaimPoster");
    // The clock must stand still while the poster popup comes up.
    EXPECT_EQ(Hud().clock.timer, time);
    Play("tap Button_ClaimPoster; wait 0.5");
    DeliverAllAndFinish();
    return Cash() - before;
  };
  // The level's 938 plus six further rewards make 6038, although the letters were collected twice.
  EXPECT_EQ(playPerfectly(), 938 + 300 + 1000 + 500 + 800 + 1500 + 1000);
  // A replay earns half the pay, 469, and none of the rewards.
  EXPECT_EQ(playPerfectly(), 938 / 2);
  int posters = 0;
  for (int local = 0; local < kPosters.count; ++local) posters += Player().items.GetItemUnlockData(kPosters.Id(local));
  EXPECT_EQ(posters, 1);
}

TEST_F(LevelSummaryTest, ADailyMissionOfLevelsInAModeCountsTheSandboxAsACareerLevel) {
  const struct {
    const char* level;
    MissionMode mode;
    bool counts;
  } cases[] = {
      {"sandbox", kMissionCareer, true},
      {"1", kMissionCareer, true},
      {"Random_1", kMissionCareer, false},
      {"Random_1", kMissionRandomDelivery, true},
  };
  for (const auto& c : cases) {
    Begin(c.level, [&] {
      // The target of 5 lies beyond what one level adds, so the mission cannot complete during the
      // check.
      Missions().currentDailyMissionsDataTable[2] = {MISSION_LEVELS_IN_MODE, 5, c.mode};
      Missions().SaveMissionsStatus();
    });
    const int before = Missions().GetCurrentDailyMissionStatusAfterItIsStarted(2);
    Hud().AdBeforeSummary(false);
    driver.Wait(1);
    EXPECT_EQ(Missions().GetCurrentDailyMissionStatusAfterItIsStarted(2) - before, c.counts ? 1 : 0)
        << c.level << " for mode " << c.mode;
  }
}

TEST_F(LevelSummaryTest, WaitingNoticesComeNewestFirst) {
  Begin("sandbox");
  // The first is shown at once, so only the other two wait, and the later of them goes ahead.
  for (const char* text : {"first", "second", "third"}) Hud().ShowChallengeCompletedPopup(text, "", false);
  driver.Wait(1);
  for (const char* text : {"first", "third", "second"}) {
    EXPECT_THAT(VisibleLabels(), Contains(text));
    driver.Wait(3.5f);
  }
}

}  // namespace
}  // namespace hn
