/*
 * Keeps flags for the controls that are held, and passes fork shifts, reach and rotation straight
 * on to the forklift. Driving, steering and fork presses are checked against the lock, while
 * releases go through even when locked. Callers may repeat a press or a release on every frame, as
 * the gamepad does, so the pedals move the camera only when their flag goes up, and the end of a
 * side shift stops the tines only if that side was held.
 */
#include "hud/controls/driver_controls.h"

#include <utility>

#include "forklift/forklift_controller.h"
#include "forklift/forklift_controls.h"
#include "forklift/forklift_lights_controller.h"
#include "hud/hud_helpers.h"
#include "levels/camera/ui_camera_rotate_drag.h"

namespace hn {

bool DriverControls::IsHeld(std::string_view control) const {
  if (control == CONTROL_FORWARD) return _forwardPressed;
  if (control == CONTROL_BRAKE) return _brakePressed;
  if (control == CONTROL_LEFT) return _leftPressed;
  if (control == CONTROL_RIGHT) return _rightPressed;
  if (control == CONTROL_LEFT_RIGHT_SLIDER) return _leftRightSliderPressed;
  if (control == CONTROL_UP) return _upPressed;
  if (control == CONTROL_DOWN) return _downPressed;
  if (control == CONTROL_FORKS_LEFT) return _forksLeftPressed;
  return control == CONTROL_FORKS_RIGHT && _forksRightPressed;
}

void DriverControls::UpdateTouchingControlsFlag() {
  _touchingControls = _forwardPressed || _brakePressed || _leftPressed || _rightPressed || _leftRightSliderPressed ||
                      _upPressed || _downPressed || _forksLeftPressed || _forksRightPressed || view.wheel->IsTouched();
}

void DriverControls::Lock() {
  ReleaseControls();
  _controlsLocked = true;
}

void DriverControls::ReleaseControls() {
  _forwardPressed = _brakePressed = _leftPressed = _rightPressed = _upPressed = _downPressed = false;
  ReleaseForksLeft();
  ReleaseForksRight();
  ReleaseForksForward();
}

void DriverControls::ZeroButtonSliders() {
  view._forwardButtonSlider->SetValue(0);
  view._reverseButtonSlider->SetValue(0);
}

void DriverControls::PressForward() {
  // The old value that exchange returns ends a repeated press here, so the camera is given its
  // target once per press. When locked, the exchange is not reached and the flag stays as it was.
  if (_controlsLocked || std::exchange(_forwardPressed, true)) return;
  if (_level._cameraScript && _level._fController) {
    _level._cameraScript->AssignNewFollowTarget(&_level._fController->Owner(), false);
  }
}

void DriverControls::PressBrake() {
  if (_controlsLocked || std::exchange(_brakePressed, true)) return;
  // Without a reverse target the brake is still held, but the camera's target is left alone.
  if (_level._cameraScript && _level._fController && _level._fController->_reverseTargetTransform) {
    _level._cameraScript->AssignNewFollowTarget(_level._fController->_reverseTargetTransform, false);
  }
}

// The later press wins: pressing right while left is held leaves only right held.
void DriverControls::PressOneOf(bool& pressed, bool& opposite) const {
  if (_controlsLocked) return;
  pressed = true;
  opposite = false;
}

void DriverControls::SteerToward(int side) {
  side < 0 ? PressLeft() : ReleaseLeft();
  side > 0 ? PressRight() : ReleaseRight();
}

// The setting is read on each call. At 1, PressUp raises _downPressed and lowers _upPressed.
bool& DriverControls::UpFlag() { return Setting(SETTING_INVERT_FORKS) == 1 ? _downPressed : _upPressed; }

void DriverControls::PressForksLeft() {
  PressOneOf(_forksLeftPressed, _forksRightPressed);
  if (Forklift_Controller* forklift = Operable()) forklift->forks.TinesLeft();
}

void DriverControls::PressForksRight() {
  PressOneOf(_forksRightPressed, _forksLeftPressed);
  if (Forklift_Controller* forklift = Operable()) forklift->forks.TinesRight();
}

// The gamepad releases the side it is not pushing on every frame. While left is held, PressOneOf
// has already cleared the right flag, so releasing right finds false and does not stop the shift
// to the left.
void DriverControls::ReleaseSideShift(bool& side) {
  if (std::exchange(side, false) && _level._fController) _level._fController->forks.TinesStopMoving();
}

void DriverControls::PressForksForward() {
  if (Forklift_Controller* forklift = Operable()) forklift->forks.TinesForward();
}

void DriverControls::PressForksBackward() {
  if (Forklift_Controller* forklift = Operable()) forklift->forks.TinesBackward();
}

// Stops movement in both directions, as ReleaseForksBackward relies on it too. Reaching has no
// flag, so the stop is sent on each release, whether or not the forks were moving.
void DriverControls::ReleaseForksForward() {
  if (_level._fController) _level._fController->forks.TinesStopMovingForwardBackward();
}

void DriverControls::ToggleRotation() {
  if (Forklift_Controller* forklift = Operable()) forklift->forks.ToggleRotation();
}

void DriverControls::ToggleRotationFront() {
  if (Forklift_Controller* forklift = Operable()) forklift->forks.ToggleRotationFront();
}

void DriverControls::LightsToggle() {
  if (!_level._fController) return;
  if (auto* lights = _level._fController->Owner().GetInChildren<ForkliftLightsController>()) lights->Toggle();
}

}  // namespace hn
