#pragma once

#include <string_view>

#include "engine/ui/slider.h"
#include "engine/ui/steering_wheel.h"
#include "hud/level/active_level.h"

namespace hn {

/// What the driver is holding, whether by finger, key or gamepad. The forklift reads it on every physics step.
class DriverControls {
public:
  struct View {
    Handle<Slider> _forwardButtonSlider;
    Handle<Slider> _reverseButtonSlider;
    Handle<SteeringWheel> wheel;
  } view;

  /// A pop-up is up: presses are ignored, releases never are.
  bool _controlsLocked = false;
  /// Some control was held at the last update.
  bool _touchingControls = false;

  explicit DriverControls(const ActiveLevel& level) : _level(level) {}

  /// By a `CONTROL_` name; false for any other.
  bool IsHeld(std::string_view control) const;
  void UpdateTouchingControlsFlag();

  /// Lets go of everything and locks.
  void Lock();
  void ReleaseControls();
  void ZeroButtonSliders();

  void PressForward();
  void ReleaseForward() { _forwardPressed = false; }
  void PressBrake();
  void ReleaseBrake() { _brakePressed = false; }

  void PressLeft() { PressOneOf(_leftPressed, _rightPressed); }
  void ReleaseLeft() { _leftPressed = false; }
  void PressRight() { PressOneOf(_rightPressed, _leftPressed); }
  void ReleaseRight() { _rightPressed = false; }
  /// Holds the arrow of that side, -1 left or 1 right, or neither at 0.
  void SteerToward(int side);

  /// A finger is on the steering slider, which steers by the arrows' flags.
  void PressLeftRightSlider() { _leftRightSliderPressed |= !_controlsLocked; }
  void ReleaseLeftRightSlider() { _leftRightSliderPressed = false; }

  void PressUp() { PressOneOf(UpFlag(), DownFlag()); }
  void ReleaseUp() { UpFlag() = false; }
  void PressDown() { PressOneOf(DownFlag(), UpFlag()); }
  void ReleaseDown() { DownFlag() = false; }

  void PressForksLeft();
  void ReleaseForksLeft() { ReleaseSideShift(_forksLeftPressed); }
  void PressForksRight();
  void ReleaseForksRight() { ReleaseSideShift(_forksRightPressed); }

  void PressForksForward();
  void ReleaseForksForward();
  void PressForksBackward();
  void ReleaseForksBackward() { ReleaseForksForward(); }

  void ToggleRotation();
  void ToggleRotationFront();
  void LightsToggle();

private:
  void PressOneOf(bool& pressed, bool& opposite) const;
  void ReleaseSideShift(bool& side);
  /// The flags behind the up and down buttons, which a setting swaps.
  bool& UpFlag();
  bool& DownFlag() { return &UpFlag() == &_upPressed ? _downPressed : _upPressed; }
  /// The forklift, unless there is none or presses are being ignored.
  Forklift_Controller* Operable() const { return _controlsLocked ? nullptr : _level._fController.Get(); }

  const ActiveLevel& _level;
  bool _forwardPressed = false;
  bool _brakePressed = false;
  bool _leftPressed = false;
  bool _rightPressed = false;
  bool _leftRightSliderPressed = false;
  bool _upPressed = false;
  bool _downPressed = false;
  bool _forksLeftPressed = false;
  bool _forksRightPressed = false;
};

}  // namespace hn
