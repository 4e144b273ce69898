/*
 * Runs the HUD from the engine's callbacks. Creation subscribes the collaborators to each other's
 * events, the first frame applies stored settings and opens either the tutorial or the start
 * pop-up, and later frames advance the collaborators in a fixed order. The forklift arrives
 * separately through EnterForklift and is shared through level._fController. Input queries also
 * pass through here, so that held controls and both pedals read as idle while the crash-fail
 * screen is active.
 */
#include "hud/ui_manager.h"

#include "engine/render/camera.h"
#include "forklift/forklift_controller.h"
#include "player/player_data_manager.h"
#include "player/sound_manager.h"

namespace hn {
namespace {

constexpr float kStartingCameraSize = 3.1f;

}  // namespace

void UIManager::OnCreate() {
  level.Identify();
  if (Camera* camera = Camera::Main()) camera->orthographicSize = kStartingCameraSize;
  UISprites::Init(uiSpriteLibrary);
  ConnectCollaborators();
}

void UIManager::ConnectCollaborators() {
  counter.onAllPinsDown.Subscribe([this] { end.FinishBowlingMode(); });
  end.onDeactivate.Subscribe([this] { DeactivateBeforeSummary(); });
  lootBox.onCashWon.Subscribe([this](int won) {
    // Winnings that arrive before the result is settled are not added to the earned cash here.
    if (result.IsSettled()) cash.AddEarned(static_cast<float>(won));
  });
  gamepad.onPausePressed.Subscribe([this] {
    // A pause press counts only while the on-screen pause button is showing and no other screen
    // has taken the gamepad, so it cannot open the pause screen over the loading screen, for
    // example.
    if (status.view.pauseButton->IsActive() && !TakesTheGamepad()) pause.TogglePauseWidget();
  });
}

void UIManager::OnEnable() {
  Scenes().sceneLoaded.Subscribe(*this, [this](const std::string&) { OnSceneLoaded(); });
  gamepad._input.Enable();
}

void UIManager::OnDisable() {
  Scenes().sceneLoaded.Unsubscribe(*this);
  gamepad._input.Disable();
}

void UIManager::EnterForklift(Forklift_Controller& forklift) {
  // The first forklift keeps the controls: while one is assigned, a further call changes nothing.
  if (level._fController) return;
  // The references go in first, because views.FollowForklift reads level._fController without
  // testing it.
  AssignForkliftControl(forklift);
  panel.TurnOnForkliftControls();
  forklift.ActivateControl();
  views.FollowForklift();
}

void UIManager::AssignForkliftControl(Forklift_Controller& forklift) {
  level._fController = forklift;
  arrow._directionalArrow = forklift._arrow;
  forksCamera._cameraForks = forklift._forksCameraTransform;
}

void UIManager::OnFirstFrame() {
  if (IsTutorialLevel()) analytics.TrackTutorialLevelStart();
  audio.ApplySettings();
  settings.ApplyStored();
  views.ShowDefaultView();
  level.CheckForActivePowerUps();
  letters.SetUp();
  counter.SetUp();
  status.ShowReadoutsOfLevel(tally._totalPalletsToDeliver);
  if (IsTraining(level.kind)) level.ShowLearnerDecal();

  if (IsTutorialLevel()) {
    tutorial.SetUp();
  } else {
    schemes.ApplyStoredScheme();
    startPopup.ShowStartPopup();
  }

  forksCamera.LoadTemporaryElements();
  PosterPanel::CheckPostersSaveAfterUpdate();
  Player().ads.TryLoadAdIfPreviousFailed();
  debug.SetUp();
  analytics.LogLevelStart();
}

void UIManager::OnUpdate() {
  schemes.FollowGamepadConnection();
  // TakesTheGamepad leaves the pause screen out, so it is added here.
  gamepad.UpdateJoystickControls(pause.pauseWidgetVisible || TakesTheGamepad());
  offers.Update();
  summary.Update();
  // Time runs from the first touch of a control, not from the start of the level. The flag is read
  // before this frame's UpdateTouchingControlsFlag.
  if (controls._touchingControls && clock.AwaitsFirstInput()) {
    analytics.LogLevelFirstInput("controls", ControlSchemes::GetControlsAnalyticsString(),
                                 views.GetCurrentCameraAnalyticsString());
    clock.Start();
  }
  clock.Update();
  audio.FadeMusicIn();
  controls.UpdateTouchingControlsFlag();
  arrow.UpdateDirectionalArrow();
  crashes.UpdateStreak();
  forksCamera.Update();
}

void UIManager::OnApplicationPause(bool paused) {
  if (paused) analytics.LogActiveLevelBackgrounded();
}

bool UIManager::IsPopupUp() const { return TakesTheGamepad() || gamepad.detectedPopup->IsActive(); }

bool UIManager::TakesTheGamepad() const {
  return controls._controlsLocked || tally._ended || crashFail._crashFailActive || lootBox.IsOpen() ||
         exit.loadingScreen->IsActive();
}

void UIManager::DeactivateBeforeSummary() {
  // Stores the zoom that FollowForklift gives the camera when a forklift is next entered.
  views.KeepZoomForNextLevel();
  views._cameraControlLocked = true;
  controls.Lock();
  controls.ZeroButtonSliders();
  panel.TurnOffForkliftControls();
  forksCamera.DisableForksCamera();
  crashFail.Dismiss();
  gamepad.Dismiss();
  status.SetHudVisible(false);
  status.ShowPauseButton(false);
  // The level can end with no forklift entered, or with one that is no longer controlled.
  if (level._fController && level._fController->_isControlled) level._fController->DeactivateControl();
}

bool UIManager::GetControls(std::string_view control) const {
  return !crashFail._crashFailActive && controls.IsHeld(control);
}

float UIManager::GetForwardButtonSpeed() const {
  // Tested before the input scheme is looked at, so neither a held pedal nor a gamepad trigger
  // moves the truck behind the crash-fail screen.
  if (crashFail._crashFailActive) return 0;
  return schemes._usingJoystickControls ? gamepad.AccelerateAmount() : controls.view._forwardButtonSlider->Value();
}

float UIManager::GetReverseButtonSpeed() const {
  if (crashFail._crashFailActive) return 0;
  return schemes._usingJoystickControls ? gamepad.BrakeAmount() : controls.view._reverseButtonSlider->Value();
}

void UIManager::EnableFirstPopup() {
  panel.DisableControls(
      {CTRL_STEERING, CTRL_FORK_UPDOWN, CTRL_FORK_ANGLE, CTRL_CAMERA_SWITCH, CTRL_DRIVE_DIR, CTRL_FORKS_SIDESHIFT});
  tutorial.EnableFirstPopup();
}

void UIManager::PlayCheckpointCollectSound() { Sound().PlaySelectedSound("challenge_completed"); }

}  // namespace hn
