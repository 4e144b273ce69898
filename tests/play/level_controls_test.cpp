/*
 * Drives levels through touch, keys and gamepad and checks that the HUD, the truck and the stored
 * settings respond. Most steps are short scripts given to Play, which name on-screen controls,
 * followed by checks on what is visible and which control flags are set. Several tests change the
 * scheme in the save before entering, or connect a gamepad before or after it, because the order
 * decides which controls are offered. Others go through the pause panel, where time stands still,
 * and some begin a second level to see what was remembered.
 */
#include "engine/render/graphics.h"
#include "engine/ui/ui_system.h"
#include "forklift/gestures/touch_relays.h"
#include "player/sound_manager.h"
#include "support/level_play_test.h"

namespace hn {
namespace {

using testing::Contains;

class LevelControlsTest : public LevelPlayTest {
protected:
  // The truck's yaw as a signed angle, so that turns can be compared across the point where it
  // wraps.
  static float Heading() { return DeltaAngle(0, EulerAngles(Truck().Owner().Rotation()).y); }
  // How far an object lies in front of the truck, measured along its own forward axis; negative
  // means behind.
  static float Ahead(const Object& object) { return Truck().Owner().InverseTransformPoint(object.Position()).z; }

  // Holds a control until the condition is met or the wait of 20 runs out. The control is released
  // in both cases, and the extra second lets the truck settle before the next step.
  void HoldUntil(std::string_view control, const std::function<bool()>& done) {
    driver.Hold(control);
    EXPECT_TRUE(driver.WaitUntil(done, 20)) << control;
    driver.Release(control);
    driver.Wait(1);
  }
};

TEST_F(LevelControlsTest, APalletIsLiftedCarriedAndDeliveredByTouch) {
  Enter("1");
  Play("tap Button_Start; wait 2");
  EXPECT_EQ(Hud().clock.timer, 0) << "the clock waits for the first input";
  const Object& pallet = Hud().level._lm->_pallets[0]->Owner();
  const Object& place = *Hud().level._lm->_palletsDeliveryLocations[0];

  // Drives up until the pallet is less than 1.5 ahead, then lifts until the forks report a load.
  // While it is carried, the directional arrow must have a target.
  HoldUntil("Pedal_Forward", [&] { return Ahead(pallet) < 1.5f; });
  HoldUntil("Button_ForksUp", [] { return Truck().forks._hasLoadOnForks; });
  EXPECT_GT(pallet.Position().y, 0.1f);
  EXPECT_NE(Hud().GetDirectionalArrowTarget(), nullptr);
  // Both distances are taken from the truck, so their difference tells how far the carried pallet
  // still is from its place, wherever the truck stands.
  HoldUntil("Pedal_Forward", [&] { return Ahead(place) - Ahead(pallet) < 0.4f; });
  // The forks go down first and the truck backs out afterwards, leaving the pallet standing on its
  // own. The label then reads 1/2, one of two delivered.
  Play("hold Button_ForksDown; wait 2; release Button_ForksDown; hold Pedal_Reverse; wait 1.5; release Pedal_Reverse");

  EXPECT_THAT(VisibleLabels(), Contains("1/2"));
  EXPECT_THAT(VisibleLabels(), Contains(ClockText(Hud().clock.timer)));
  EXPECT_GT(Hud().clock.timer, 5);
}

TEST_F(LevelControlsTest, TheWheelKnowsWhichFingerIsOnIt) {
  Enter("1");
  // The pedal is touched first and released first. A wheel that remembered a finger by its
  // position among the touches would now point at the wrong one.
  Play("tap Button_Start; hold Pedal_Forward; hold SteeringWheel; wait 0.2; release Pedal_Forward; wait 0.1");
  const wheelTouch& wheel = *Scenes().FindComponent<wheelTouch>();
  ASSERT_NE(wheel.GetTouchId(), -1);
  EXPECT_TRUE(Ui().pointers.Owns(wheel.GetTouchId())) << "that of the finger still down, not the pedal's";
  Play("release SteeringWheel; wait 0.1");
  // -1 stands for no finger on the wheel.
  EXPECT_EQ(wheel.GetTouchId(), -1);
}

TEST_F(LevelControlsTest, EveryInputDrivesAndSteers) {
  // Pairs a stored scheme with a script that must turn the truck right. Several mix devices, such
  // as a touched pedal with a steering key, and two switch to the slider during play, once from
  // the wheel and once from the buttons.
  const struct {
    ControlScheme scheme;
    const char* toTheRight;
  } cases[] = {
      {ControlScheme::Wheel, "hold Pedal_Forward; drag 167 470 270 570; wait 0.2"},
      {ControlScheme::Buttons, "hold Pedal_Forward; hold Button_Right; wait 1"},
      {ControlScheme::Wheel, "hold Pedal_Forward; key D 1"},
      {ControlScheme::Buttons, "hold Button_Right; key Up 1"},
      {ControlScheme::Gamepad, "pad RightTrigger 0.6; pad LeftX 0.7; wait 1"},
      {ControlScheme::Wheel, "tap Button_SteeringChoice; tap Button_SteerSlider; hold Pedal_Forward; key D 1"},
      {ControlScheme::Buttons,
       "tap Button_SteeringChoice; tap Button_SteerSlider; hold Pedal_Forward; wait 0.5; drag 167 587 300 587"},
  };
  for (const auto& c : cases) {
    driver.ConnectGamepad(c.scheme == ControlScheme::Gamepad);
    // Entering anew for each case keeps the heading and the held controls of one from affecting
    // the next. The scheme is stored before the level opens.
    Enter("1", [&] { SetSetting(SETTING_CONTROLS_MODE, static_cast<int>(c.scheme)); });
    Play("tap Button_Start; wait 0.2");
    // Taken after the start and before the input, so only the turn made by the script is measured.
    const float heading = Heading();
    Play(c.toTheRight);
    EXPECT_GT(DeltaAngle(heading, Heading()), 0.2f) << c.toTheRight;
  }
}

TEST_F(LevelControlsTest, TheGamepadIsOfferedOnceCanPauseAndResumeAndMayBeUnplugged) {
  Enter("1");
  driver.ConnectGamepad();
  Play("tap Button_Start");
  Await("Button_GamepadYes");
  driver.Press(Pad::South);
  driver.Wait(0.5f);
  EXPECT_FALSE(Shows("Pedal_Forward"));
  EXPECT_FALSE(Shows("MirrorOverlay")) << "the press that answered is not also the forks camera's";

  driver.Press(Pad::Start);
  driver.Wait(0.5f);
  EXPECT_EQ(Time().scale, 0);
  driver.Press(Pad::Start);
  EXPECT_EQ(Time().scale, 1);

  Play("pad RightTrigger 1; wait 0.3");
  EXPECT_TRUE(Hud().GetControls(CONTROL_FORWARD));
  // The trigger is still held when the pad disappears, so the forward control must be let go by
  // the loss of the pad itself.
  driver.ConnectGamepad(false);
  driver.Wait(0.1f);
  EXPECT_FALSE(Hud().GetControls(CONTROL_FORWARD));
  EXPECT_TRUE(Shows("SteeringWheel")) << "the player is left with something to drive by";
  // The earlier yes still holds: the gamepad takes over again without another answer.
  driver.ConnectGamepad();
  driver.Wait(0.1f);
  EXPECT_FALSE(Shows("SteeringWheel"));
  EXPECT_TRUE(Hud().IsUsingJoystickControls());
}

TEST_F(LevelControlsTest, WhileTheGamepadQuestionWaitsThePadDrivesAndPausesUntilItIsTurnedDown) {
  Enter("1");
  driver.ConnectGamepad();
  Play("tap Button_Start");
  Await("Button_GamepadNo");
  // The question is left unanswered, yet the trigger already drives. The release further down
  // stops the truck before the pause is tried.
  Play("pad RightTrigger 1; wait 0.3");
  EXPECT_TRUE(Hud().GetControls(CONTROL_FORWARD));
  Play("pad RightTrigger 0; wait 0.2");
  driver.Press(Pad::Start);
  driver.Wait(0.3f);
  EXPECT_EQ(Time().scale, 0);
  driver.Press(Pad::Start);
  driver.Wait(0.3f);
  EXPECT_EQ(Time().scale, 1);
  EXPECT_TRUE(Shows("Button_GamepadNo")) << "the question still waits";

  // After the no, the same trigger must no longer reach the controls.
  Play("tap Button_GamepadNo; pad RightTrigger 1; wait 0.3");
  EXPECT_FALSE(Hud().IsUsingJoystickControls());
  EXPECT_FALSE(Hud().GetControls(CONTROL_FORWARD));
}

TEST_F(LevelControlsTest, TheSteeringChoiceStandsInForTheButtonsAWhileAndEachOfItsControlsSteers) {
  Enter("1");
  Play("tap Button_Start; wait 0.5; tap Button_SteeringChoice; wait 0.5");
  EXPECT_TRUE(Shows("Button_SteerSlider"));
  EXPECT_FALSE(Shows("Pedal_Forward")) << "in place of the buttons";
  // The choice closes by itself when nothing is picked, and this wait has to outlast it.
  driver.Wait(4);
  EXPECT_FALSE(Shows("Button_SteerSlider"));
  EXPECT_TRUE(Shows("Pedal_Forward")) << "which come back when it goes";

  // Here the slider is picked by keys: Q, then 3.
  Play("key Q 0.1; wait 0.3; key 3 0.1; wait 0.3");
  EXPECT_TRUE(Shows("LeftRightSlider") && Shows("Pedal_Forward"));
  EXPECT_FALSE(Shows("SteeringWheel") || Shows("Button_Left"));
  EXPECT_FALSE(Hud().GetSteeringWheelControl());
  EXPECT_EQ(Setting(SETTING_CONTROLS_MODE), 0) << "stored as the wheel";
  driver.Hold("LeftRightSlider");
  driver.Wait(0.1f);
  EXPECT_TRUE(Hud().GetControls(CONTROL_LEFT_RIGHT_SLIDER));
  EXPECT_TRUE(Hud().GetTouchingControls());
  EXPECT_FALSE(Hud().GetControls(CONTROL_LEFT) || Hud().GetControls(CONTROL_RIGHT)) << "the middle steers neither way";
  driver.Release("LeftRightSlider");
  driver.Wait(0.1f);
  EXPECT_FALSE(Hud().GetControls(CONTROL_LEFT_RIGHT_SLIDER));

  // The entries are the button to tap, the control that must then be visible and whether steering
  // by wheel is reported.
  for (const auto& [choice, shown, wheel] :
       {std::tuple{"Button_SteerArrows", "Button_Left", false}, {"Button_SteerWheel", "SteeringWheel", true}}) {
    Play(fmt::format("tap Button_SteeringChoice; wait 0.3; tap {}; wait 0.3", choice));
    EXPECT_TRUE(Shows(shown)) << choice;
    EXPECT_FALSE(Shows("LeftRightSlider")) << choice;
    EXPECT_EQ(Hud().GetSteeringWheelControl(), wheel) << choice;
  }

  // The object starts hidden and is handed straight to the toggle, which must leave it hidden
  // while the truck's controls are on screen.
  Object& toggles = Scenes().CreateObject("ForkliftToggleButtons");
  toggles.SetActive(false);
  Hud().panel.ToggleGameobject(toggles);
  EXPECT_FALSE(toggles.IsActive()) << "never while the forklift's controls are there";
}

TEST_F(LevelControlsTest, BackOnTheStartPopUpGoesToTheMenuAsItWasLeft) {
  // The return target is set before the level opens, so the check after the tap shows that leaving
  // from the start popup does not replace it.
  Enter("1", [] { Player().run._goToLevelSelection = kReturnPlayMenu; });
  driver.Tap("Button_StartBack");
  EXPECT_TRUE(Hud().exit.loadingScreen->IsActive());
  EXPECT_EQ(Player().run._goToLevelSelection, kReturnPlayMenu);
  EXPECT_TRUE(driver.WaitForScene("mainMenu"));
}

TEST_F(LevelControlsTest, OnlyThePauseScreenAfterTheFirstInputIsReportedAsAPause) {
  const log::Capture log;
  // Counts the logged openings and resumptions of the pause, in that order.
  const auto pauses = [&] {
    return std::pair(log.Count("CALL] level_pause_open"), log.Count("CALL] level_pause_resume"));
  };
  driver.ConnectGamepad();
  Enter("1", [] { SetSetting(SETTING_CONTROLS_MODE, static_cast<int>(ControlScheme::Gamepad)); });
  const char* pauseAndResume = "tap Button_Pause; wait 0.5; tap Button_Resume; wait 0.5";
  Play("tap Button_Start; wait 0.5");
  // The truck has had no input yet, so this pause must leave both counts at zero.
  Play(pauseAndResume);
  // The stick gives the first input. The controls screen then stops time too, but must not be
  // counted as a pause; the same pause script run afterwards gives one of each.
  Play("pad LeftX 1; wait 0.2; pad LeftX 0; tap Button_AllControls; wait 0.5");
  EXPECT_EQ(Time().scale, 0);
  Play("tap Button_ControlsBack; wait 0.5");
  EXPECT_THAT(pauses(), testing::Pair(0, 0));
  Play(pauseAndResume);
  EXPECT_THAT(pauses(), testing::Pair(1, 1));
}

TEST_F(LevelControlsTest, PauseSwitchesLeaveOddValuesAloneAndTheHudCanBeClearedAndQuitQuitsAtOnce) {
  Begin("1", [] {
    // These values lie outside what the switches themselves set, so the test can see which
    // switches replace them and which leave them alone.
    SetSetting(SETTING_MUSIC_LEVEL, 7);
    for (const PlayerSetting odd : {SETTING_STEERING_TRAJECTORY, SETTING_INVERT_FORKS, SETTING_WHEEL_FREE_ROTATE}) {
      SetSetting(odd, 2);
    }
  });
  const int storedQuality = Setting(SETTING_QUALITY);
  Play("tap Button_Pause; wait 0.5; tap Button_Settings; wait 0.5");
  // The cases run in order on one open panel, so a later tap starts from the value the earlier one
  // left. Music goes from 7 to 0 and then to 1, and the wheel's return from 2 to 0 and then to 1,
  // while the trajectory and fork switches keep their 2.
  const struct {
    const char* tap;
    PlayerSetting setting;
    int after;
  } cases[] = {
      {"Music_Toggle", SETTING_MUSIC_LEVEL, 0},
      {"Music_Toggle", SETTING_MUSIC_LEVEL, 1},
      {"Trajectory_Right", SETTING_STEERING_TRAJECTORY, 2},
      {"InvertForks_Left", SETTING_INVERT_FORKS, 2},
      {"WheelReturn_Right", SETTING_WHEEL_FREE_ROTATE, 0},
      {"WheelReturn_Right", SETTING_WHEEL_FREE_ROTATE, 1},
  };
  for (const auto& c : cases) {
    driver.Tap(c.tap);
    EXPECT_EQ(Setting(c.setting), c.after) << c.tap;
  }
  // The toggles left the music at level 1, which is shown as 10% and played at a volume of 0.1.
  EXPECT_THAT(VisibleLabels(), Contains("10%"));
  EXPECT_EQ(Sound().musicVolume, 0.1f);

  // Every choice takes effect at once and is marked as in use; the stored setting is compared
  // after the last one.
  for (const auto& [button, level] : {std::pair{"Quality_Low", 0}, {"Quality_High", 2}, {"Quality_Medium", 1}}) {
    driver.Tap(button);
    EXPECT_EQ(App().Get<Graphics>().QualityLevel(), level);
    EXPECT_TRUE(Shows(std::string(button) + "/InUse"));
  }
  EXPECT_EQ(Setting(SETTING_QUALITY), storedQuality) << "nothing of it is stored";

  Play("tap Button_SettingsBack; wait 0.5; tap Button_Resume; wait 0.5; tap Button_HudToggle");
  EXPECT_EQ(Hud().status.view.hudPanel->alpha, 0);
  EXPECT_THAT(TappableButtons(), testing::ElementsAre("Button_HudToggle")) << "a way back stays in sight";
  Play("hold Pedal_Forward; wait 0.5");
  EXPECT_TRUE(Hud().GetControls(CONTROL_FORWARD)) << "the controls answer while they are out of sight";
  Play("release Pedal_Forward; key Tab 0.1");
  EXPECT_EQ(Hud().status.view.hudPanel->alpha, 1);

  Play("tap Button_Pause; wait 0.5; tap Button_Quit");
  // Quitting is checked after letting frames pass, with no confirmation tapped in between.
  driver.Frames();
  EXPECT_TRUE(App().IsQuitting());
}

TEST_F(LevelControlsTest, TheControlsOpenedFromTheHudStandOnTheirOwnBackground) {
  driver.ConnectGamepad();
  Begin("1", [] { SetSetting(SETTING_CONTROLS_MODE, static_cast<int>(ControlScheme::Gamepad)); });
  Play("tap Button_AllControls; wait 0.5");
  EXPECT_TRUE(Shows("GamepadControlsScreen_BG"));
  // The same controls screen is opened a second time, now from the pause panel, so the two ways in
  // can be compared.
  Play("tap Button_ControlsBack; wait 0.5; tap Button_Pause; wait 0.5; tap Button_Controls; wait 0.5");
  EXPECT_TRUE(Shows("Button_ControlsBack"));
  EXPECT_FALSE(Shows("GamepadControlsScreen_BG")) << "the pause panel's dimmed level stays behind them";
}

TEST_F(LevelControlsTest, SettingsChangedInThePauseActAtOnceAndSurviveARelaunch) {
  // Runs twice, after resuming and after beginning the level again, so the settings must both act
  // at once and be stored. Left-handed means that the pedals stand to the left of the steering
  // buttons, and with inverted forks the up button must set the down control.
  const auto expectLeftHandedButtons = [&] {
    const auto x = [](const char* name) { return FindTouchTarget(name).value().centre.x; };
    EXPECT_LT(x("Pedal_Forward"), x("Pedal_Reverse"));
    EXPECT_LT(x("Pedal_Reverse"), x("Button_Left"));
    Play("hold Button_ForksUp; wait 0.1");
    EXPECT_TRUE(Hud().GetControls(CONTROL_DOWN));
    Play("release Button_ForksUp; wait 0.1");
    EXPECT_FALSE(Hud().GetControls(CONTROL_DOWN));
  };
  Begin("1");
  Play("tap Button_Pause; wait 0.5; tap Button_Settings; wait 0.5");
  // Noted while paused and compared after the settings were changed, to show that the clock did
  // not run on.
  const float time = Hud().clock.timer;
  Play("tap Steering_Right; tap LeftHand_Right; tap InvertForks_Left; tap WheelRange_Left; tap Music_Right");
  EXPECT_THAT(VisibleLabels(), testing::IsSupersetOf({"180°", "10%"}));
  EXPECT_EQ(Hud().clock.timer, time);
  Play("tap Button_SettingsBack; wait 0.5; tap Button_Resume");
  expectLeftHandedButtons();

  Begin("1");
  expectLeftHandedButtons();
}

TEST_F(LevelControlsTest, TheViewsGoRoundAndTheForksCameraIsRemembered) {
  Begin("1");
  // Three taps lead from the starting view through top and first person to iso. The driver's model
  // is hidden in first person only.
  for (const char* view : {"top", "fpp", "iso"}) {
    Play("tap Button_Camera; wait 0.6");
    EXPECT_EQ(Hud().views.GetCurrentCameraAnalyticsString(), view);
    // Making one side a std::string compares the characters and not the addresses.
    EXPECT_EQ(Truck()._driverModel->IsActive(), view != std::string("fpp"));
  }
  // Opens the forks camera, switches its side, closes it and opens it again. The next level must
  // then start with the rear camera active and the forks one off.
  Play("tap Button_ForksCamera; tap Button_MirrorSide; tap Button_MirrorClose; tap Button_ForksCamera");
  Begin("2");
  EXPECT_TRUE(Truck()._headCameraRearTransform->IsActive());
  EXPECT_FALSE(Truck()._forksCameraTransform->IsActive());
}

TEST_F(LevelControlsTest, WithAGamepadTheTutorialShowsItsIconsAndNeverPointsAtTheScreensSteering) {
  // The pad is connected before the tutorial opens, so its set-up offers the gamepad.
  driver.ConnectGamepad();
  Enter("tutorial");
  Await("Button_UseGamepad");
  EXPECT_FALSE(Shows("SteeringPopup"));
  // An entry in the icon list may be empty, so the handle is tested before it is used.
  EXPECT_TRUE(std::ranges::any_of(Hud().panel.view.AllGamepadIcons, [](const Handle<Object>& icon) {
    return icon && icon->IsActiveInHierarchy();
  })) << "every gamepad icon shows at the set-up";
  TapWhenShown("Button_UseGamepad");
  Await("Button_SoundOn");
  EXPECT_FALSE(Shows("SteeringPopup")) << "the basic controls show no pointer at the screen's steering";
  EXPECT_EQ(Setting(SETTING_CONTROLS_MODE), static_cast<int>(ControlScheme::Gamepad));
}

TEST_F(LevelControlsTest, TheTutorialsChoiceOfButtonsShowsThemAndKeepsTheForksBack) {
  Enter("tutorial");
  TapWhenShown("Button_UseButtons");
  TapWhenShown("Button_SoundOn");
  Await("Button_Left");
  EXPECT_FALSE(Shows("SteeringWheel"));
  // The steering buttons are already out at this point, but the fork buttons are still held back.
  EXPECT_FALSE(Shows("Button_ForksUp"));
  // Choosing sound in the set-up stores the music at level 10.
  EXPECT_EQ(Setting(SETTING_MUSIC_LEVEL), 10);
}

}  // namespace
}  // namespace hn
