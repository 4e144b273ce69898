/*
 * Runs the tutorial as a chain of numbered pop-ups. SetUp locks everything and schedules the
 * welcome; closing the welcome unlocks the driving controls and opens the basic controls pop-up,
 * and closing any other hands the HUD back. _currentTutorialPopup links the two halves: ShowPopup
 * sets it, and HidePopup reads it to choose what follows.
 */
#include "hud/screens/tutorial.h"

#include "engine/input/input.h"
#include "player/sound_manager.h"

namespace hn {
namespace {

enum TutorialPopup { kWelcome, kBasicControls, kLiftForks };

// Indexed by TutorialPopup, so both lists must keep the same order.
constexpr std::array kPopupEvents = {"tutorial_welcome_showpopup_called", "tutorial_basic_controls_seen",
                                     "tutorial_lift_forks_seen"};

}  // namespace

Tutorial::Tutorial(Component& host, const ActiveLevel& level, LevelAnalytics& analytics, LevelAudio& audio,
                   StatusBar& status, DriverControls& controls, ControlPanel& panel, ControlSchemes& schemes,
                   CameraViews& views, ForksCameraWindow& forksCamera, GamepadControls& gamepad, Notices& notices)
    : guide(host),
      _host(host),
      _level(level),
      _analytics(analytics),
      _audio(audio),
      _status(status),
      _controls(controls),
      _panel(panel),
      _schemes(schemes),
      _views(views),
      _forksCamera(forksCamera),
      _gamepad(gamepad),
      _notices(notices) {
  // The window also appears for the pallet pop-up, hence the check. It comes after the slide of
  // 0.3 seconds, so a welcome closed after 0.1 seconds is not counted as seen: the current pop-up
  // is kBasicControls by then.
  guide.onWindowShown.Subscribe([this] {
    if (_currentTutorialPopup == kWelcome) _analytics.TrackTutorialStep("tutorial_welcome_seen");
  });
}

void Tutorial::SetUp() {
  _schemes.steeringHint = _steeringPopupOnHUD;
  if (Input().IsGamepadConnected()) {
    GamepadControlsIconInTutorial->SetActive(true);
    _panel.ShowGamepadIcons(true);
    _steeringPopupOnHUD->SetActive(false);
  }
  _level.ShowLearnerDecal();
  _views._cameraControlLocked = true;
  _controls.Lock();
  _status.ShowPauseButton(false);
  // Closing the welcome gives back steering, drive direction and both camera controls; the
  // kLiftForks pop-up gives back raising and lowering the forks. The rest of this list is not
  // enabled again by the pop-ups.
  _panel.DisableControls({CTRL_STEERING, CTRL_FORK_UPDOWN, CTRL_FORK_ANGLE, CTRL_CAMERA_SWITCH, CTRL_DRIVE_DIR,
                          CTRL_FORKS_CAMERA, CTRL_FORKS_SIDESHIFT, CTRL_LIGHTS});
  ScheduleFirstTutorialPopup();
}

void Tutorial::ScheduleFirstTutorialPopup() {
  // Stopping the earlier routine keeps a second call from showing the welcome twice.
  _firstTutorialPopupRoutine.Stop();
  _analytics.TrackOnce("tutorial_welcome_scheduled");
  _firstTutorialPopupRoutine = _host.StartRoutine(ShowFirstTutorialPopupRoutine());
}

Routine Tutorial::ShowFirstTutorialPopupRoutine() {
  co_await NextFrame();
  co_await RealSeconds(0.25f);
  if (ValidateTutorialWelcomeRefs()) EnableFirstPopup();
}

bool Tutorial::ValidateTutorialWelcomeRefs() const {
  // ShowPopup uses the guide's handles unchecked, so with one missing the welcome is logged as
  // blocked and not shown.
  if (guide.IsComplete()) return true;
  HNAnalytics::Log("tutorial_welcome_blocked_missing_ref", {{"level_id", _level.address.levelId}});
  return false;
}

void Tutorial::EnableFirstPopup() {
  _views._cameraControlLocked = true;
  ShowPopup(kWelcome);
}

void Tutorial::ShowPopup(int id) {
  _currentTutorialPopup = id;
  // Pop-ups outside 0 to 2 are allowed but have no event: 3 is shown without being tracked.
  if (id >= 0 && id < std::ssize(kPopupEvents)) _analytics.TrackTutorialStep(kPopupEvents[id]);
  _gamepad._joystickControlsTempDisabled = true;
  _controls.Lock();
  _forksCamera.DisableForksCamera();
  if (id == kLiftForks) _panel.EnableControls({CTRL_FORK_UPDOWN});

  Sound().PlaySelectedSound("challenge_completed");
  // The guide comes on for the welcome and the pallet. The basic controls follow the welcome, so he is still there;
  // the cues along the way are notes of their own.
  if (id == kWelcome || id == kLiftForks) guide.TweenTalkingManagerIn();
  guide.Say(id);
}

void Tutorial::HidePopup() {
  Sound().PlayClick();
  if (_currentTutorialPopup == kWelcome) {
    ShowTutorialDrivingControls();
    // ShowPopup locks the controls again, so what was just unlocked can be used only once this
    // second pop-up is closed.
    return ShowPopup(kBasicControls);
  }
  // A cue's note of any other number hands the HUD back as well: that is what gives a gamepad back, and it takes
  // the note away with the guide's layer.
  ReturnTutorialToHudState();
  if (_currentTutorialPopup == kLiftForks) _notices.Announce(_level.Objective());
}

void Tutorial::ChooseSound(bool enabled) {
  _audio.SetSoundAndMusicEnabled(enabled);
  HidePopup();
}

// The choice is stored before HidePopup, because closing the welcome applies the stored scheme.
void Tutorial::ChooseScheme(ControlScheme scheme) {
  // Only the gamepad changes the controls at once; the others show when the scheme is next applied.
  scheme == ControlScheme::Gamepad ? _schemes.SetGamepadSteering() : _schemes.Store(scheme);
  HidePopup();
}

void Tutorial::ShowTutorialDrivingControls() {
  _schemes.ApplyStoredScheme();
  _views._cameraControlLocked = false;
  _forksCamera._forksCameraStillLocked = false;
  _panel.EnableControls({CTRL_STEERING, CTRL_DRIVE_DIR, CTRL_CAMERA_SWITCH, CTRL_FORKS_CAMERA});
  _forksCamera.EnableForksCamera();
  // Called directly, so the lights change although their button stays disabled.
  _controls.LightsToggle();
  _analytics.TrackTutorialStep("tutorial_controls_unlocked");
}

// Undoes the locks set by ShowPopup and SetUp, but leaves the choice of enabled buttons alone.
void Tutorial::ReturnTutorialToHudState() {
  _status.ShowPauseButton(true);
  guide.TweenTalkingManagerOut();
  _forksCamera.RestoreForksCamera();
  _gamepad._joystickControlsTempDisabled = false;
  _controls._controlsLocked = false;
  _views._cameraControlLocked = false;
}

}  // namespace hn
