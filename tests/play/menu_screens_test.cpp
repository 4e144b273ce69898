/*
 * Exercises the menu's screens one at a time: settings, data deletion, counters, news, the
 * developer menu, the season calendar and control by gamepad or keys. The fixture tests act by
 * tapping named buttons or pressing pad buttons and keys, then look at labels, settings or the
 * focused object. The season tests build drivers of their own, because the date is given when a
 * driver is created. Some screens refresh only on certain events, such as a return home or a
 * relaunch, so the order of steps is often the very thing being tested.
 */
#include "engine/render/graphics.h"
#include "engine/ui/localization.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_system.h"
#include "player/missions/mission_manager.h"
#include "player/sound_manager.h"
#include "support/menu_play_test.h"

namespace hn {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

class MenuScreensTest : public MenuPlayTest {
protected:
  // Waits half a second after each button, so that a screen opened by one press is ready for the
  // next.
  void Press(std::initializer_list<Pad> buttons) {
    for (const Pad button : buttons) {
      driver.Press(button);
      driver.Wait(0.5f);
    }
  }
};

TEST_F(MenuScreensTest, SettingsActAtOnceAreSavedOnTheWayHomeAndSurviveARelaunch) {
  LaunchToHome();
  // Reads the live sound, graphics and frame-rate values rather than the stored settings, so it
  // proves that a change is applied. It runs right after the taps and again after the relaunch.
  const auto expectInEffect = [] {
    EXPECT_FLOAT_EQ(Sound().musicVolume, 0.2f);
    EXPECT_EQ(App().Get<Graphics>().QualityLevel(), 0);
    EXPECT_EQ(App().display.targetFrameRate, 30);
  };
  Tap({"Button_Settings", "Music_Right", "Music_Right", "SoundEffects_Left", "Quality_Right", "FrameRate_Left"});
  expectInEffect();
  driver.Wait(1);
  EXPECT_FLOAT_EQ(Menu().music.MenuMusicPlayer->volume, 0.2f) << "the fade must not undo the change";
  Tap({"Language_Left", "Button_NextPage", "WheelRange_Right", "Tab_Gameplay", "HydraulicsSpeed_Left"});

  // Read after all the changes but before going home. The settings already act by now, yet the
  // file must still change on the way back to the home screen.
  const std::string onDisk = *ReadFile(SaveFile::GetPreferredSaveFilePath());
  Tap({"Button_BackToHome"});
  EXPECT_NE(*ReadFile(SaveFile::GetPreferredSaveFilePath()), onDisk);

  driver.Launch();
  Tap({"Button_Settings"});
  expectInEffect();
  EXPECT_EQ(App().Get<Localization>().CurrentLanguage().code, kLanguages.back().code) << "left of the first";
  // One value from each page in turn: the music volume, the wheel range and the hydraulics speed.
  for (const char* shown : {"20%", "720°", "95%"}) {
    driver.Wait(0.5f);
    EXPECT_THAT(VisibleLabels(), Contains(shown));
    Tap({"Button_NextPage"});
  }
}

TEST_F(MenuScreensTest, EachArrowStepsItsOwnSettingAndLabelAndTheOtherArrowUndoesIt) {
  LaunchToHome();
  const SettingsMenu::View& view = Menu().settings.view;
  const struct {
    std::string page, row;
    PlayerSetting setting;
    // The value that the left arrow reaches from 0. It wraps round to 1 or 2 instead of going
    // negative.
    int leftwards;
    Handle<Label> label;
    const char* shown;
  } cases[] = {
      {"General", "Quality", SETTING_QUALITY, 1, view._currentQualityLabel, "High"},
      {"Controls", "Controls", SETTING_CONTROLS_MODE, 1, view._currentControlsLabel, "Buttons"},
      {"Controls", "WheelRange", SETTING_WHEEL_SENSITIVITY, 1, view._currentSensitivityLabel, "180°"},
      {"Controls", "WheelFreeRotate", SETTING_WHEEL_FREE_ROTATE, 1, view._wheelFreeRotateLabel, "Off"},
      {"Controls", "InvertForks", SETTING_INVERT_FORKS, 1, view._currentInvertYAxisLabel, "On"},
      {"Controls", "LeftHandMode", SETTING_LEFT_HAND_MODE, 1, view._leftHandModeLabel, "On"},
      {"Gameplay", "Difficulty", SETTING_DIFFICULTY, 2, view._currentDifficultyLabel, "Easy"},
      {"Gameplay", "DefaultCamera", SETTING_DEFAULT_CAMERA, 2, view._currentDefaultCameraLabel, "Driver's seat"},
      {"Gameplay", "SteeringTrajectory", SETTING_STEERING_TRAJECTORY, 1, view._currentSteeringTrajectoryLabel, "Off"},
      {"Gameplay", "SkipParking", SETTING_SKIP_PARKING, 1, view._currentSkipParkingLabel, "On"},
  };
  Tap({"Button_Settings"});
  for (const auto& c : cases) {
    // Starting from 0, whatever the default is, makes both the step and its undoing predictable.
    Player().settings.ChangePlayerSettings(c.setting, 0);
    Tap({"Tab_" + c.page, c.row + "_Left"});
    EXPECT_EQ(Player().settings.GetPlayerSettings(c.setting), c.leftwards) << c.row;
    EXPECT_EQ(c.label->Text(), c.shown);
    Tap({c.row + "_Right"});
    EXPECT_EQ(Player().settings.GetPlayerSettings(c.setting), 0) << c.row;
  }
}

TEST_F(MenuScreensTest, DeletingThePlayersDataAsksFirstAndShutsWhatWasOpen) {
  LaunchToHome([] {
    Player().wallet.AddCash(5000);
    Player().wallet.AddExperience(400);
  });
  // The first visit declines and must cost nothing; only the second one confirms.
  Tap({"Button_Settings", "Button_PreviousPage", "Button_DeleteData", "Button_KeepData"});
  EXPECT_EQ(Cash(), 5000);
  // There is no relaunch in between: the running menu itself has to shut what the deleted
  // experience had opened.
  Tap({"Button_DeleteData", "Button_ConfirmDelete", "Button_BackToHome", "Button_Play"});
  Await("Button_Trials");
  EXPECT_EQ(Cash(), 0);
  // The first forklift counts as bought even after the wipe.
  EXPECT_EQ(Player().items.GetItemUnlockData(kForklifts.Id(0)), kItemBought);
  EXPECT_THAT(TappableButtons(), Not(Contains("Button_Rodeo")));
}

TEST_F(MenuScreensTest, HomeCountsUpToLargeAmountsAndCountsOnlyFoundPosters) {
  LaunchToHome([] {
    Player().wallet.AddExperience(12800);
    // Three unlock entries change, but only two of them count as owned posters.
    for (const auto& [id, value] : {std::pair(152, 1), {153, 2}, {155, 1}}) Player().items.ChangeUnlockData(id, value);
  });
  driver.Wait(1);
  EXPECT_THAT(VisibleLabels(), IsSupersetOf({"Owned 2/42", "Forklift Legend", "0 / 666,200"}));

  // This fits a 32-bit int, whose top is 2,147,483,647, but its double does not, so careless
  // arithmetic while counting up to it would overflow.
  Player().wallet.AddCash(1'500'000'000);
  Menu().counters.UpdateExperienceCashAndLetters();
  const Label& cash = *Menu().counters.view._moneyCountLabel;
  // The label has to show the exact half on some frame within the first second, which proves that
  // it counts instead of jumping.
  EXPECT_TRUE(driver.WaitUntil([&] { return cash.Text() == "750,000,000"; }, 1));
  EXPECT_TRUE(Menu().music._countingSoundSource->IsPlaying());
  driver.Wait(1);
  EXPECT_EQ(cash.Text(), "1,500,000,000");
  EXPECT_FALSE(Menu().music._countingSoundSource->IsPlaying());
}

TEST_F(MenuScreensTest, FoldedNewsStaysFoldedUntilTheNextLaunch) {
  LaunchToHome();
  EXPECT_FALSE(Shows("WinterNews"));
  Tap({"Button_Settings", "Button_BackToHome"});
  Await("PatchNews");
  Tap({"Hide/ShowButton"});
  // Coming back to the menu keeps the news folded; only the relaunch below unfolds it.
  ReturnToMenu(kReturnHome);
  EXPECT_FALSE(Shows("PatchNews"));
  driver.Launch();
  Await("PatchNews");
}

TEST_F(MenuScreensTest, TheDeveloperMenuNeedsItsOption) {
  LaunchToHome();
  // Five taps on the version open the developer menu in the fixture below, but here the option is
  // off.
  Tap({"Version", "Version", "Version", "Version", "Version"});
  driver.Wait(1);
  EXPECT_FALSE(Shows("Dev_AddCash"));
}

struct DeveloperMenuTest : MenuPlayTest {
  DeveloperMenuTest() : MenuPlayTest({.developer = true}) {}
};

TEST_F(DeveloperMenuTest, ItsActionsReachTheMenu) {
  LaunchToHome();
  Tap({"Version", "Version", "Version", "Version", "Version"});
  // The actions are tapped in one go and checked afterwards on the screens that they should have
  // changed.
  Tap({"Dev_FinishLevels", "Dev_FinishChallenges", "Dev_OpenModes", "Dev_Easter", "Dev_CloudUpload"});
  driver.Wait(1);
  EXPECT_THAT(VisibleLabels(), Contains("Uploaded."));
  Tap({"Button_HideDevMenu", "Button_Play"});
  Await("Button_Trials");
  EXPECT_THAT(TappableButtons(), IsSupersetOf({"Button_Sandbox", "Button_Event"}));
  EXPECT_EQ(std::ranges::count(VisibleLabels(), "100%"), 4);
  Tap({"Button_Event"});
  Await("Button_Levels");
  EXPECT_THAT(VisibleLabels(), IsSupersetOf({"Egg Factory", "Ends on 4/20/2026", "36/36", "12/12", "24/24"}));
}

TEST_F(DeveloperMenuTest, ADailyMissionButtonStepsOnlyItsOwnMission) {
  LaunchToHome();
  Tap({"Version", "Version", "Version", "Version", "Version"});
  // A snapshot of all the slots, taken before and after the tap, catches a step that reaches the
  // wrong mission.
  const auto statuses = [] {
    std::array<int, kDailySlotCount> all{};
    for (int slot = 0; slot < kDailySlotCount; ++slot) all[slot] = Missions().GetCurrentDailyMissionStatus(slot);
    return all;
  };
  const auto before = statuses();
  Tap({"Dev_AdvanceDaily2"});
  const auto after = statuses();
  for (int slot = 0; slot < kDailySlotCount; ++slot) {
    // The button's name counts from 1 and the slots from 0, so Dev_AdvanceDaily2 belongs to slot
    // 1.
    if (slot == 1) {
      EXPECT_NE(after[slot], before[slot]);
    } else {
      EXPECT_EQ(after[slot], before[slot]) << slot;
    }
  }
}

TEST(SeasonCalendar, OnlyHalloweenAndWinterOpenByDateAndEachEndsOnItsEndDate) {
  // `forcedOpen` is what the developer's switch opens: the window we are in, else the next one.
  const struct {
    const char* date;
    const char* running;
    // Empty also where a season is running by the calendar but does not open by date, as with
    // Easter and Summer.
    std::optional<SeasonId> open;
    SeasonId forcedOpen;
  } cases[] = {
      {"2026-04-10T12:00", "Easter", {}, kEaster}, {"2026-08-30T12:00", "Summer", {}, kSummer},
      {"2026-10-14T23:58", "", {}, kHaloween},     {"2026-10-15T00:00", "Haloween", kHaloween, kHaloween},
      {"2026-11-05T00:00", "", {}, kWinter},       {"2026-12-30T23:58", "Winter", kWinter, kWinter},
      {"2026-12-31T00:00", "", {}, kEaster},
  };
  for (const auto& c : cases) {
    // The rows sit close around midnight. Halloween is shut on October 14 at 23:58 and open two
    // minutes later; winter is open late on December 30 and shut as the 31st begins, so an end
    // date is the first closed day. After that, forcing reaches over the new year to Easter.
    Driver driver({.date = *ParseDate(c.date)});
    driver.PrepareSave();
    driver.Launch();
    mainMenuManager& menu = *Scenes().FindComponent<mainMenuManager>();
    EXPECT_EQ(menu._specialWarehouseSetup->currentSeason, c.running) << c.date;
    EXPECT_EQ(menu.season.CurrentSeason(), c.open) << c.date;

    Player().run._forceUnlockSpecialWarehouse = true;
    // The calendar has to be set up again for the flag to take effect.
    menu._specialWarehouseSetup->SetupSeasons();
    EXPECT_EQ(menu.season.CurrentSeason(), c.forcedOpen) << c.date;
  }
}

TEST(SeasonCalendar, AForcedSeasonOpensEvenWhenTheOtherDatesAreNoDates) {
  Driver driver({.date = *ParseDate("2026-07-01T12:00")});
  driver.PrepareSave();
  driver.Launch();
  mainMenuManager& menu = *Scenes().FindComponent<mainMenuManager>();
  SpecialWarehouseSetup& calendar = *menu._specialWarehouseSetup;
  // This text is not in the form of the other dates. Set-up has to get past it twice, first with
  // nothing forced and then with winter forced in July.
  calendar.EasterStartDate = "1 March";
  calendar.SetupSeasons();
  EXPECT_EQ(menu.season.CurrentSeason(), std::nullopt);

  Player().run._forceSeason = "Winter";
  calendar.SetupSeasons();
  EXPECT_EQ(menu.season.CurrentSeason(), kWinter);
}

TEST_F(MenuScreensTest, AGamepadAloneStartsALevelAndBacksOutOfEveryList) {
  driver.ConnectGamepad();
  LaunchToHome();
  // Each press takes the button that already has the focus, which leads from the home screen down
  // to the list of levels.
  Press({Pad::South, Pad::South, Pad::South});
  ASSERT_TRUE(Shows("1_1_1"));
  Press({Pad::East, Pad::East, Pad::East});
  ASSERT_TRUE(Shows("Button_Play"));
  // The same way in, then one step right to the second level, one press to select it and one to
  // start it.
  Press({Pad::South, Pad::South, Pad::South, Pad::DpadRight, Pad::South, Pad::South});
  EXPECT_EQ(Scenes().ActiveName(), "1");
  EXPECT_EQ(Player().run.LevelId(), 2);
}

TEST_F(MenuScreensTest, TheFocusReturnsNeitherToAnotherWarehouseNorToTheDeleteButton) {
  driver.ConnectGamepad();
  LaunchToHome();
  // Dereferences the focused object, so something must hold the focus whenever this is called.
  const auto focused = [] { return Ui().focus.FocusedObject()->Name(); };
  Tap({"Button_Play", "Button_Career"});
  Press({Pad::DpadUp, Pad::DpadDown, Pad::DpadDown, Pad::DpadRight, Pad::South, Pad::South});
  ASSERT_FALSE(Shows("Button_Levels") || Shows("1_1_1"));
  Press({Pad::East});
  // Backing out puts the focus on the levels button, not on the warehouse that was visited last
  // and did not open.
  EXPECT_EQ(focused(), "Button_Levels");

  Press({Pad::East, Pad::East});
  Tap({"Button_Settings", "Tab_Data"});
  // The first visit ends with the confirm button focused. The second shows that the dialog does
  // not go back to it but leads to the keep button again.
  for (int visit = 0; visit < 2; ++visit) {
    Tap({"Button_DeleteData"});
    Press({Pad::DpadUp});
    EXPECT_EQ(focused(), "Button_KeepData");
    Press({Pad::DpadRight});
    EXPECT_EQ(focused(), "Button_ConfirmDelete");
    Press({Pad::East});
  }
}

TEST_F(MenuScreensTest, TheWarehousesDoNotRunAwayUnderTheMouseWhileAGamepadIsPluggedIn) {
  driver.ConnectGamepad();
  LaunchToHome();
  Tap({"Button_Play", "Button_Career"});
  driver.Wait(1);
  const Vec2 card = FindTouchTarget("Warehouses/4")->centre;
  // Two tiny mouse moves over the card, off its centre and back, each with a second in which the
  // strip could scroll away.
  for (const float wobble : {1.f, 0.f}) {
    Input().Push(MouseMoveEvent{card + wobble});
    driver.Wait(1);
  }
  EXPECT_NEAR(FindTouchTarget("Warehouses/4")->centre.x, card.x, 1);
}

TEST_F(MenuScreensTest, TheWarehousesFollowTheKeysFocusAsTheyFollowTheGamepads) {
  LaunchToHome();
  Tap({"Button_Play", "Button_Career"});
  driver.Wait(1);
  const float middle = FindTouchTarget("Warehouses")->centre.x;
  // Two steps down bring the focus to the row of cards, which the check on the parent's name
  // confirms.
  for (int press = 0; press < 2; ++press) {
    driver.Press(Key::Down);
    driver.Wait(0.5f);
  }
  for (int step = 0; step < 6; ++step) {
    driver.Press(Key::Right);
    driver.Wait(1);
    const Object& card = *Ui().focus.FocusedObject();
    ASSERT_EQ(card.Parent()->Name(), "Items");
    const std::optional<TouchTarget> seen = FindTouchTarget("Warehouses/" + card.Name());
    // The focused card must be in view already, without any further scrolling to reach it.
    ASSERT_TRUE(seen && !seen->scrollFrom) << card.Name();
    // The strip stops at its end, so the last cards stay short of its centre.
    const auto& strip = *card.Parent()->Parent()->Get<ScrollView>();
    if (strip.DragAmount() < 1) {
      EXPECT_NEAR(seen->centre.x, middle, 2) << card.Name();
    }
  }
}

TEST_F(MenuScreensTest, TheGamepadsHintIsCheckedAtTheStartAndOnEachReturnHome) {
  driver.ConnectGamepad();
  LaunchToHome();
  EXPECT_TRUE(Shows("TurnHint"));
  // Unplugging leaves the hint up, and plugging in again leaves it hidden, until home is shown
  // once more. Hence the opposite expectations before and after the two taps.
  for (const bool connected : {false, true}) {
    driver.ConnectGamepad(connected);
    driver.Wait(1);
    EXPECT_EQ(Shows("TurnHint"), !connected) << "the home screen looks again only when it is shown again";
    Tap({"Button_Settings", "Button_BackToHome"});
    EXPECT_EQ(Shows("TurnHint"), connected);
  }
}

}  // namespace
}  // namespace hn
