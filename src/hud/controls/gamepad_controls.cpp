/*
 * Reads the gamepad on each update and works the truck through the same press and release calls as
 * the on-screen controls. An update first decides whether the gamepad is listened to, then handles
 * Pause, then decides whether it drives. Sticks, pedals and camera are read only while driving,
 * and the first update that no longer drives lets go of what was held. The question about a
 * detected gamepad turns reading on while it waits; its answer either stores the gamepad scheme or
 * turns reading off.
 */
#include "hud/controls/gamepad_controls.h"

#include <algorithm>
#include <utility>

#include "engine/input/input.h"
#include "levels/camera/ui_camera_rotate_drag.h"
#include "player/player_data_manager.h"

namespace hn {
namespace {

constexpr float kPauseCooldown = 0.1f;
constexpr float kDeadZone = 0.05f;
constexpr float kLiftDeadZone = 0.5f;
constexpr float kShiftDeadZone = 0.8f;  // Wide, so that lifting with the same stick does not shift by accident.
constexpr float kCameraDeadZone = 0.5f;

int DirectionOf(const InputAction& axis, float deadZone) {
  const float value = axis.ReadValue();
  return value > deadZone ? 1 : value < -deadZone ? -1 : 0;
}

// A trigger pulled to 0.3 gives 0.3. One at rest gives 1, because a shoulder button may be holding
// the pedal instead, so the amount means something only while the pedal is held.
float PedalAmount(const InputAction& trigger) { return trigger.ReadValue() > kDeadZone ? trigger.ReadValue() : 1; }

}  // namespace

void GamepadControls::StartPauseCooldown() { _pauseCooldown = kPauseCooldown; }

float GamepadControls::SteerAmount() const { return _driving ? _steer.ReadValue() : 0; }
float GamepadControls::AccelerateAmount() const { return PedalAmount(_accelerate); }
float GamepadControls::BrakeAmount() const { return PedalAmount(_brake); }

void GamepadControls::UpdateJoystickControls(bool screenIsUp) {
  // In real time: the game clock stands still for as long as the pause lasts.
  _pauseCooldown = std::max(0.0f, _pauseCooldown - Time().realDelta);
  const bool listening = Input().IsGamepadConnected() && _schemes._usingJoystickControls &&
                         !_joystickControlsTempDisabled && _pauseCooldown <= 0;
  if (listening && _pause.WasPressedThisFrame()) onPausePressed();

  // Comparing with the last update makes LetGo run once, on the change. Run on every idle update,
  // it would also release what a finger is holding, since the flags are shared.
  const bool wasDriving = std::exchange(_driving, listening && !screenIsUp);
  if (!_driving) {
    if (wasDriving) LetGo();
    return;
  }
  ReadSticks();
  ReadPedals();
  if (_level.DrivesReachTruck()) ReadReach();
  if (_level._cameraScript) ReadCamera();
  // The question's answer is given with the face buttons, which therefore do not also work the truck; and the press
  // that closed a screen is still fresh on the first frame after it.
  const bool asked = std::exchange(_asking, detectedPopup->IsActive());
  if (wasDriving && !asked && !_asking) ReadButtons();
}

// ReadCamera stops running when driving stops, so a zoom or rotation under way has to be set to 0
// here.
void GamepadControls::LetGo() {
  _controls.ReleaseControls();
  if (!_level._cameraScript) return;
  _level._cameraScript->SetGamepadZoom(0);
  _level._cameraScript->SetGamepadRotate(0);
}

void GamepadControls::ReadSticks() {
  _controls.SteerToward(DirectionOf(_steer, kDeadZone));

  // As on a real lever, pulling back raises the forks.
  const int lift = DirectionOf(_forkLift, kLiftDeadZone);
  lift < 0 ? _controls.PressUp() : _controls.ReleaseUp();
  lift > 0 ? _controls.PressDown() : _controls.ReleaseDown();

  const int shift = DirectionOf(_forkShift, kShiftDeadZone);
  shift < 0 ? _controls.PressForksLeft() : _controls.ReleaseForksLeft();
  shift > 0 ? _controls.PressForksRight() : _controls.ReleaseForksRight();
}

void GamepadControls::ReadPedals() {
  const bool accelerating = _accelerate.ReadValue() > kDeadZone;
  // The accelerate trigger beats both ways of braking, and braking beats the right shoulder: both
  // triggers together go forward, while the brake trigger with the right shoulder brakes.
  const bool braking = !accelerating && (_brake.ReadValue() > kDeadZone || _shoulderLeft.IsPressed());
  const bool forward = accelerating || (!braking && _shoulderRight.IsPressed());
  forward ? _controls.PressForward() : _controls.ReleaseForward();
  braking ? _controls.PressBrake() : _controls.ReleaseBrake();
}

// The left shoulder wins when both are pressed. With neither, the stop is sent on every update.
void GamepadControls::ReadReach() {
  if (_shoulderLeft.IsPressed()) return _controls.PressForksForward();
  if (_shoulderRight.IsPressed()) return _controls.PressForksBackward();
  _controls.ReleaseForksForward();
}

void GamepadControls::ReadCamera() {
  // A locked camera is sent 0 rather than skipped, which ends a movement that was under way when
  // the lock came.
  const int free = _views._cameraControlLocked ? 0 : 1;
  // Zoom takes the opposite sign of its axis: a reading of 0.8 is sent as -1.
  _level._cameraScript->SetGamepadZoom(-free * DirectionOf(_cameraZoom, kCameraDeadZone));
  _level._cameraScript->SetGamepadRotate(free * DirectionOf(_cameraRotate, kCameraDeadZone));
}

void GamepadControls::ReadButtons() {
  if (_toggleCameras.WasPressedThisFrame()) _views.ToggleCamerasWidget();
  if (_toggleForksCamera.WasPressedThisFrame()) _forksCamera.ToggleForksCamera();
  if (_toggleRotation.WasPressedThisFrame()) _controls.ToggleRotation();
  if (_toggleRotationFront.WasPressedThisFrame()) _controls.ToggleRotationFront();
  if (_lightsToggle.WasPressedThisFrame()) _controls.LightsToggle();
}

// Nothing in this class sets _mayAsk again, so OfferGamepad asks no more on this object.
void GamepadControls::Dismiss() {
  _mayAsk = false;
  detectedPopup->SetActive(false);
}

void GamepadControls::OfferGamepad() {
  const bool unused = Input().IsGamepadConnected() && ControlSchemes::Stored() != ControlScheme::Gamepad;
  // Both answers set _gamepadControlsDiscarded, Yes included, so here it means that the question
  // has been answered.
  if (_mayAsk && unused && !Player().run._gamepadControlsDiscarded) ShowGamepadDetectedPopup();
}

void GamepadControls::ShowGamepadDetectedPopup() {
  detectedPopup->SetActive(true);
  // Reading has to start before the gamepad is chosen, or it could not drive the truck while the
  // question waits.
  _schemes._usingJoystickControls = true;
}

void GamepadControls::GamepadDetectedPopup_Question_Yes() {
  detectedPopup->SetActive(false);
  Player().run._gamepadControlsDiscarded = true;
  _schemes.SetGamepadSteering();
}

void GamepadControls::GamepadDetectedPopup_Question_No() {
  detectedPopup->SetActive(false);
  Player().run._gamepadControlsDiscarded = true;
  // The next update stops listening and, if the gamepad was driving, lets go of its controls.
  _schemes._usingJoystickControls = false;
}

}  // namespace hn
