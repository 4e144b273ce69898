/*
 * Plays single levels to their end in the various game modes and checks what the player sees,
 * earns and keeps. A test enters a level through Begin or Enter, passing a callback where the
 * player's state must differ, then acts through crashes, deliveries, the Hud or buttons. Outcomes
 * are read back from visible labels, cash and level progress. Waits stand between action and
 * check, since popups and scenes arrive over later frames.
 */
#include "engine/ui/localization.h"
#include "hud/debug/auto_testing.h"
#include "support/level_play_test.h"

namespace hn {
namespace {

using testing::Contains;
using LevelModesTest = LevelPlayTest;

TEST_F(LevelModesTest, AFailedRodeoEndsOnceWithNothingToCollect) {
  // Progress starts at 1 so that the final check can tell an untouched value from a reset or a
  // raised one.
  Begin("r_2", [] { Player().progress.ChangeLevelProgress(173, 1); });
  Hud().FailRodeoMode(Truck().Owner());
  // A second failure and then a full delivery must neither reopen the result nor pay: cash stays
  // 0.
  Hud().FailRodeoMode(Truck().Owner());
  DeliverAllAndFinish();
  Await("FailScreen");
  Await("Button_Restart");
  EXPECT_THAT(TappableButtons(), testing::UnorderedElementsAre("Button_Restart", "Button_MainMenu"));
  EXPECT_EQ(std::pair(Cash(), Player().progress.GetLevelProgress(173)), std::pair(0, 1));
  driver.Tap("Button_MainMenu");
  EXPECT_EQ(Player().run._goToLevelSelection, kReturnRodeo);
  EXPECT_TRUE(driver.WaitForScene("mainMenu"));
}

TEST_F(LevelModesTest, ATrainingOutOfTimeOrCrashedFailsAndOpensNothing) {
  // Progress carries over between rows, so the failing row of each id comes before the passing
  // one, which opens the next level for good.
  const struct {
    int id;
    LevelKind kind;
    bool slow, crashed, passes;
  } cases[] = {{114, LevelKind::TimeTraining, true, false, false},
               {114, LevelKind::TimeTraining, false, true, true},
               {116, LevelKind::CrashTraining, false, true, false},
               {116, LevelKind::CrashTraining, false, false, true}};
  for (const auto& c : cases) {
    Begin(std::to_string(c.id));
    ASSERT_EQ(Hud().level.kind, c.kind);
    // Waiting out the whole easy limit makes the later delivery come too late.
    if (c.slow) driver.Wait(Hud().level.Limits().easyTime);
    if (c.crashed) Crash();
    DeliverAllAndFinish();
    Await("Button_MainMenu");
    EXPECT_EQ(Shows("Button_Continue"), c.passes) << c.id;
    EXPECT_EQ(Shows("TrainingSummary/Failed"), !c.passes) << c.id;
    EXPECT_EQ(Player().progress.GetLevelProgress(c.id + 1), c.passes ? 1 : 0) << c.id;
  }
}

TEST_F(LevelModesTest, SurvivalCountsDownByItselfAndFailsWhenPalletsPileUp) {
  Enter("Survival_1");
  Play("tap Button_Start; wait 5.5");
  EXPECT_THAT(VisibleLabels(), Contains("00:04"));
  // No pallet is delivered, so the level has to fail on its own within 200 seconds.
  ASSERT_TRUE(driver.WaitUntil([] { return Shows("FailScreen"); }, 200));
  EXPECT_EQ(Cash(), 0);
  TapWhenShown("Button_MainMenu");
  EXPECT_EQ(Player().run._goToLevelSelection, kReturnSurvival);
}

TEST_F(LevelModesTest, SeasonsHaveChallengesOfTheirOwn) {
  Begin("1");
  Hud().level._season = Season::Winter;
  Crash(3, "Nutcracker");
  for (const float size : {2.9f, 3.1f, 6.1f, 7.0f}) Hud().SetSnowballSize(size);
  EXPECT_EQ(std::pair(Cash(), Hud().tally._totalCrashesCount), std::pair(1000 + 1000 + 1500, 0));

  Hud().level._season = Season::Haloween;
  Crash(1, "Nutcracker");
  Crash(1, "PumpkinBucket");
  for (const char* letter : {"F", "O", "R"}) Hud().CollectLetters(letter);
  // The 3500 from winter carry over, so this half adds 1600 for a total of 5100. Of its two
  // crashes one counts, whereas winter's three nutcrackers left the tally at 0.
  EXPECT_EQ(std::pair(Cash(), Hud().tally._totalCrashesCount), std::pair(3500 + 500 + 300 + 800, 1));
}

TEST_F(LevelModesTest, TheStartPopupLocksWhatTheDifficultyPutsOutOfReachUnlessItIsDone) {
  const struct {
    Difficulty difficulty;
    // One flag per row, in slot order. The last stays false even on easy, since that challenge is
    // marked done below.
    std::array<bool, kChallengeSlots.size()> locked;
  } cases[] = {{Difficulty::Hard, {}},
               {Difficulty::Normal, {false, false, false, false, true, false}},
               {Difficulty::Easy, {false, true, true, true, true, false}}};
  for (const auto& c : cases) {
    Enter("1", [&] {
      // The wipe comes first, or challenges done in an earlier pass could show as open in this
      // one.
      Player().save.DeleteUserData();
      SetSetting(SETTING_DIFFICULTY, static_cast<int>(c.difficulty));
      Player().progress.UnlockChallenge3(1, 1);  // No crashes, which only a hard player may try for.
    });
    const ChallengeList& list = Hud().startPopup.view.briefing.challenges;
    std::array<bool, kChallengeSlots.size()> locked{};
    for (std::size_t slot = 0; slot < locked.size(); ++slot) {
      locked[slot] = list.rows[slot].name->Text() == Localize("LockedLabel");
    }
    EXPECT_EQ(locked, c.locked) << static_cast<int>(c.difficulty);
    EXPECT_THAT(list.rows.back().name->Text(), testing::StartsWith("[s]"));
  }
}

TEST_F(LevelModesTest, ALevelThatCannotBeLoadedSaysSoAndLeadsToTheMenu) {
  const log::Capture log;
  driver.PrepareSave();
  // Asks for level 99 of scene 1, which must fail to load, be named in the log and still offer a
  // way out.
  driver.LaunchInto("1", [] { MakeCurrentLevel({"1", 99, 1}); });
  TapWhenShown("LoadFailedPopup/Button_MainMenu");
  EXPECT_TRUE(driver.WaitForScene("mainMenu"));
  EXPECT_GT(log.Count("Level_1_99"), 0);
}

TEST_F(LevelModesTest, TheDevelopersFinishIsHiddenUnlessAllowed) {
  Begin("2");
  EXPECT_FALSE(Shows("Button_DebugFinish"));
  Begin("2", [] { Player().run._allowDebugLevelFinish = true; });
  // The crash shows that this finish awards three stars however the level went.
  Crash();
  driver.Tap("Button_DebugFinish");
  TapWhenShown("Button_ClaimPoster");
  Await("Button_OpenBox");
  EXPECT_EQ(Player().progress.GetLevelProgress(2), 3);
}

TEST_F(LevelModesTest, TheAutomaticRunFinishesEveryLevelOfAGroup) {
  const log::Capture log;
  Enter("1");
  auto& run = Scenes().CreateObject("AutoTesting").Add<AutoTesting>();
  run.testing = run.rodeo = true;
  run.nextLevelDelay = 1.2f;
  // The component clears its own flag when the group is through, which is the signal to check the
  // results.
  ASSERT_TRUE(driver.WaitUntil([&] { return !run.testing; }));
  for (int level = 1; level <= RODEO_LAST_LEVEL; ++level) {
    EXPECT_EQ(Player().progress.GetLevelProgress(kRodeoIdBase + level), 3) << level;
  }
}

}  // namespace
}  // namespace hn
