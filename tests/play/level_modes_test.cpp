#include "hud/debug/auto_testing.h"
#include "support/level_play_test.h"

namespace hn {
namespace {

using testing::Contains;
using LevelModesTest = LevelPlayTest;

TEST_F(LevelModesTest, AFailedRodeoEndsOnceWithNothingToCollect) {
  Begin("r_2", [] { Player().progress.ChangeLevelProgress(173, 1); });
  Hud().FailRodeoMode(Truck().Owner());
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

TEST_F(LevelModesTest, ALevelThatCannotBeLoadedSaysSoAndLeadsToTheMenu) {
  const log::Capture log;
  driver.PrepareSave();
  driver.LaunchInto("1", [] { MakeCurrentLevel({"1", 99, 1}); });
  TapWhenShown("LoadFailedPopup/Button_MainMenu");
  EXPECT_TRUE(driver.WaitForScene("mainMenu"));
  EXPECT_GT(log.Count("Level_1_99"), 0);
}

TEST_F(LevelModesTest, TheDevelopersFinishIsHiddenUnlessAllowed) {
  Begin("2");
  EXPECT_FALSE(Shows("Button_DebugFinish"));
  Begin("2", [] { Player().run._allowDebugLevelFinish = true; });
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
  ASSERT_TRUE(driver.WaitUntil([&] { return !run.testing; }));
  for (int level = 1; level <= RODEO_LAST_LEVEL; ++level) {
    EXPECT_EQ(Player().progress.GetLevelProgress(kRodeoIdBase + level), 3) << level;
  }
}

}  // namespace
}  // namespace hn
