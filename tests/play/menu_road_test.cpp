/*
 * Follows the player's routes through the main menu: from launch to a started level, back from a
 * level to the right list, and through the popups on the way. LaunchToHome takes an optional
 * callback that prepares the player's state, Tap walks through buttons by name, and ReturnToMenu
 * re-enters the menu with a code that selects the screen. The level picked is read from the run
 * state, which outlives the change of scene, so a choice can be checked without playing it. The
 * last test swaps the cloud provider to control when a download arrives.
 */
#include "player/cloud/cloud_save_manager.h"
#include "player/save/save_bytes.h"
#include "support/menu_play_test.h"

namespace hn {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

constexpr int kSandboxExperience = 12800;

class MenuRoadTest : public MenuPlayTest {
protected:
  // The pinned date falls in the winter season, so the event is open here unless a test forces it
  // shut.
  MenuRoadTest() : MenuPlayTest({.date = *ParseDate("2026-12-10T10:00")}) {}

  static LevelAddress Chosen() {
    // The first two parts name the resources to load, the third is the level's id: level 7 of
    // scene 5 gives {"5", 7, 267}.
    const RunState& run = Player().run;
    return {run.ResourcesSceneId(), run.ResourcesLevelId(), run.LevelId()};
  }
};

TEST_F(MenuRoadTest, ACareerLevelIsStartedFinishedAndShowsItsStarsInItsList) {
  LaunchToHome();
  // Level buttons are named by scene, number within it and level id, so 1_2_2 is the second level
  // of scene 1. It can be started while the first has no stars.
  Tap({"Button_Play", "Button_Career", "Button_Levels", "1_2_2", "Button_Start"});
  ASSERT_TRUE(driver.WaitForScene("1"));
  Play("autopilot");
  OpenLootBox();
  Tap({"Button_MainMenu"});
  Await("1_2_2");

  EXPECT_EQ(Menu().career.view._levelsButtons[1]->StarsCount(), 3);
  EXPECT_EQ(Menu().career.view._levelsButtons[0]->StarsCount(), 0);
  Tap({"Button_BackToCareerScreen"});
  Await("Button_Levels");
  EXPECT_THAT(VisibleLabels(), IsSupersetOf({"3/42", "1%"}));
}

TEST_F(MenuRoadTest, ANewPlayerGoesToTheTutorialAndMeetsTheGuideAfterIt) {
  driver.Launch();
  ASSERT_TRUE(driver.WaitForScene("0"));
  EXPECT_EQ(Chosen(), (LevelAddress{"tutorial", 0, 0}));

  ReturnToMenu(kReturnHome);
  Tap({"1"});
  Await("Button_Hard");
  EXPECT_FALSE(Shows("Button_Continue")) << "a difficulty must be chosen";
  // Two choices in a row: the later one must win, as the setting read below shows.
  Tap({"Button_Zen", "Button_Hard", "Button_Continue"});
  Await("Button_Play");
  EXPECT_EQ(Player().settings.GetPlayerSettings(SETTING_DIFFICULTY), static_cast<int>(Difficulty::Hard));

  ReturnToMenu(kReturnHome);
  EXPECT_TRUE(Shows("Button_Play")) << "he introduces himself once";
}

TEST_F(MenuRoadTest, EveryReturnCodeOpensItsList) {
  // 400 experience is just enough for the Survival list; with 399 its code leads to the play
  // screen instead.
  LaunchToHome([] { Player().wallet.AddExperience(400); });
  // Codes 1 to 10 stand for warehouses and are sampled. 0, -1 and 11, just past the last
  // warehouse, fall back to the home screen.
  const std::pair<int, const char*> cases[] = {
      {-1, "Button_Play"},
      {0, "Button_Play"},
      {1, "1_14_256"},
      {5, "5_7_267"},
      {6, "6_1_201"},
      {10, "10_10_250"},
      {11, "Button_Play"},
      {100, "Lessons/5"},
      {101, "Lessons/6"},
      {102, "Lessons/17"},
      {103, "SpecialWarehouseLevels/12"},
      {199, "RodeoScreen/8"},
      {200, "Button_Career"},
      {264, "SurvivalScreen/10"},
  };
  for (const auto& [code, expected] : cases) {
    ReturnToMenu(code);
    EXPECT_TRUE(Shows(expected)) << code;
  }
}

TEST_F(MenuRoadTest, AListThatIsShutGivesWayToThePlayScreen) {
  LaunchToHome([] { Player().wallet.AddExperience(399); });
  // Needed because the pinned December date would open the winter event.
  Player().run._forceSeason = "ForceNoSeason";
  for (const int code : {kReturnSurvival, kReturnSeasonal}) {
    ReturnToMenu(code);
    EXPECT_TRUE(Shows("Button_Career")) << code;
  }
  EXPECT_THAT(TappableButtons(), Contains("Button_Rodeo"));
  EXPECT_THAT(TappableButtons(), Not(Contains("Button_Survival")));
  EXPECT_THAT(TappableButtons(), Not(Contains("Button_Event")));
}

TEST_F(MenuRoadTest, EachModeStartsItsLevel) {
  LaunchToHome([] {
    Player().wallet.AddExperience(kSandboxExperience);
    // Progress on 123 and 182 opens the levels after them, winter 5 (124) and survival 3 (183),
    // while winter 6 and survival 4 stay shut for the refusals at the end.
    Player().progress.ChangeLevelProgress(123, 1);
    Player().progress.ChangeLevelProgress(182, 1);
  });
  // Only the choice is of interest here.
  for (const char* scene :
       {"1", "2", "3", "4", "5", "6", "7", "8", "training", "winter", "r_8", "Sandbox", "Daily_1"}) {
    // An empty builder lets a start complete its change of scene without setting up a level.
    Scenes().Register(scene, [] {});
  }
  const auto start = [&](std::initializer_list<std::string_view> taps) {
    ReturnToMenu(kReturnPlayMenu);
    Tap(taps);
    driver.Frames(3);
    return std::pair(Scenes().ActiveName(), Chosen());
  };
  using Started = std::pair<std::string, LevelAddress>;

  // Warehouse buttons count from 0, so 4 leads to scene 5. A second tap on a level starts it, as
  // Button_Start does.
  EXPECT_EQ(start({"Button_Career", "4", "4", "5_7_267", "5_7_267"}), (Started{"5", {"5", 7, 267}}));
  EXPECT_EQ(start({"Button_Training", "Categories/2", "14", "14"}), (Started{"training", {"training", 14, 114}}));
  EXPECT_EQ(start({"Button_Event", "Button_Levels", "5", "Button_Start"}), (Started{"winter", {"winter", 5, 124}}));
  EXPECT_EQ(start({"Button_Survival", "3", "3"}), (Started{"3", {"survival", 3, 183}}));
  const auto [scene, random] = start({"Button_Random"});
  // The scene is picked at random, so the expected number is taken from its name. std::stoi throws
  // if the menu is still the active scene, since that name holds no number.
  EXPECT_EQ(random, (LevelAddress{"random", std::stoi(scene), 179}));

  // Neither of these may inherit the rodeo's resources.
  for (const auto& [button, ownScene] : {std::pair("Button_Sandbox", "Sandbox"), {"Button_Daily", "Daily_1"}}) {
    // Starting the rodeo first fills the run state with values that the next start has to replace.
    EXPECT_EQ(start({"Button_Rodeo", "8"}), (Started{"r_8", {"rodeo", 8, 179}}));
    EXPECT_EQ(start({button}), (Started{ownScene, {"0", 0, 1}}));
  }
  EXPECT_EQ(Player().progress.GetLevelProgress(kSandboxLevelId), 1);

  // These entries are still locked, so the taps must leave the menu's scene active.
  EXPECT_EQ(start({"Button_Training", "Lessons/1", "Lessons/1"}).first, kMainMenuScene);
  EXPECT_EQ(start({"Button_Event", "Button_Levels", "6", "6"}).first, kMainMenuScene);
  EXPECT_EQ(start({"Button_Survival", "4", "4"}).first, kMainMenuScene);
  EXPECT_THAT(VisibleLabels(), Contains("Finish the previous level first"));
}

TEST_F(MenuRoadTest, WhatALevelEarnedIsAnnouncedOnceAndTheListComesBack) {
  LaunchToHome([] {
    Player().wallet.AddExperience(90);
    for (const int level : {1, 2}) Player().progress.ChangeLevelProgress(level, 3);
  });
  // These changes come after the home screen was reached and so count as news: experience goes
  // from 90 to 100 and the stars from 6 to 8.
  Player().wallet.AddExperience(10);
  Player().progress.ChangeLevelProgress(3, 2);

  ReturnToMenu(3);
  EXPECT_THAT(VisibleLabels(), IsSupersetOf({"New warehouse!", "Supermarket Hub"}));
  Play("tap Button_Continue; wait 1");
  EXPECT_THAT(VisibleLabels(), IsSupersetOf({"New game mode!", "Forklift Rodeo"}));
  Play("tap Button_Continue; wait 1");
  EXPECT_TRUE(Shows("3_1_19"));

  // The second return finds nothing new and opens the list at once.
  ReturnToMenu(3);
  EXPECT_TRUE(Shows("3_1_19"));
}

TEST_F(MenuRoadTest, AWarehouseThatALevelOpensIsAnnouncedAfterItsSummary) {
  LaunchToHome([] {
    // Six stars are not yet enough for the next warehouse; level 3, played for real below, has to
    // add the rest.
    for (const int level : {1, 2}) Player().progress.ChangeLevelProgress(level, 3);
  });
  Tap({"Button_Play", "Button_Career", "Button_Levels", "1_3_3", "Button_Start"});
  ASSERT_TRUE(driver.WaitForScene("1"));
  TapWhenShown("Button_Start");
  Play("key K 0.1; wait 1.2");
  DeliverAllAndFinish();
  OpenLootBox();
  Tap({"Button_MainMenu"});
  Await("Button_Continue");
  EXPECT_THAT(VisibleLabels(), IsSupersetOf({"New warehouse!", "Supermarket Hub"}));
}

TEST_F(MenuRoadTest, OnlyOneWhoSaidLaterIsAskedToRateAndThenLessOften) {
  LaunchToHome();
  // Counts level starts without playing, one for each loading screen. Calls add up: 2 and then 1
  // make the third start, which brings the first prompt.
  const auto asksAfter = [&](int levels) {
    for (int level = 0; level < levels; ++level) Menu().launcher.ShowLoadingScreen();
    ReturnToMenu(kReturnRodeo);
    return Shows("Button_RateLater");
  };
  Player().settings.ChangePlayerSettings(SETTING_RATE_PROMPT, 1);
  EXPECT_FALSE(asksAfter(2));
  ASSERT_TRUE(asksAfter(1));
  Tap({"Button_RateLater"});
  Await("RodeoScreen/1");

  // After another "later" the gap grows from three starts to seven: six are not enough, the next
  // one asks.
  EXPECT_FALSE(asksAfter(6));
  ASSERT_TRUE(asksAfter(1));
  // The way back passes the home screen, which saves changed settings.
  Menu().settings._settingsAreDirty = true;
  Tap({"Button_RateNow", "Button_CloseService"});
  Await("RodeoScreen/1");
  EXPECT_FALSE(Menu().settings._settingsAreDirty);
  EXPECT_EQ(Player().settings.GetPlayerSettings(SETTING_RATE_PROMPT), 2);
  // Seven starts brought the last prompt, but once the player has gone to rate, they bring none.
  EXPECT_FALSE(asksAfter(7));
}

/// Keeps the download waiting until the test hands it over.
struct SlowCloud : ICloudSaveProvider {
  // Keeps a reference to the test's own variable, which therefore has to outlive the provider.
  explicit SlowCloud(CloudLoaded& download) : pending(download) {}

  bool IsInitialized() const override { return true; }
  bool IsAuthenticated() const override { return true; }
  std::string ProviderName() const override { return "Slow"; }
  void Initialize(CloudCompletion done) override { done(true, ""); }
  void Authenticate(CloudCompletion done) override { done(true, ""); }
  // Neither callback is called here, so to the game the download is still under way.
  void LoadBytes(CloudLoaded success, CloudFailure) override { pending = success; }
  void SaveBytes(const Bytes&, const std::string&, CloudSuccess success, CloudFailure) override { Notify(success); }

  CloudLoaded& pending;
};

TEST_F(MenuRoadTest, TheMenuWaitsEightSecondsForTheCloudAndStillShowsALateDownload) {
  Bytes cloudSave;
  driver.PrepareSave([&] {
    // The richer wallet exists only while the cloud save is built. Restoring the copy keeps the
    // local player poor, so the two can be told apart on screen.
    const Wallet before = Player().wallet;
    Player().wallet.AddExperience(400);
    Player().wallet.AddCash(7777);
    cloudSave = SerializeSaveDataToBytes(Player().save.BuildSaveData());
    Player().wallet = before;
  });
  CloudLoaded download;
  driver.launched.Subscribe([&] { Cloud().connection.SetProvider(std::make_unique<SlowCloud>(download)); });
  driver.Launch();
  // 7.5 and then 9 seconds bracket the limit: still loading before it, the local player's menu
  // after it.
  driver.Wait(7.5f);
  EXPECT_THAT(VisibleLabels(), Contains("Loading…"));
  driver.Wait(1.5f);
  EXPECT_THAT(VisibleLabels(), Contains("Trainee"));

  download(cloudSave);
  driver.Wait(1);
  EXPECT_THAT(VisibleLabels(), IsSupersetOf({"7,777", "Certified Operator"}));
  // The provider refers to the local variable download, so the game is shut down before that goes
  // out of scope.
  driver.Quit();
}

}  // namespace
}  // namespace hn
