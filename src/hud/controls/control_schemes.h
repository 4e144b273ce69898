#pragma once

#include <string>

#include "engine/ui/steering_wheel.h"
#include "hud/controls/control_panel.h"

namespace hn {

/// How the player steers: by the wheel and how far it turns, by the arrows, or by gamepad.
class ControlSchemes {
public:
  Handle<SteeringWheel> wheel;

  bool _steeringWheelControl = false;
  bool _buttonControl = false;
  /// The gamepad is read. It outlasts the gamepad scheme until the settings are closed, so that they stay usable.
  bool _usingJoystickControls = false;
  /// The tutorial's pointer at the on-screen steering, which goes with the gamepad scheme; unset elsewhere.
  Handle<Object> steeringHint;

  ControlSchemes(const ActiveLevel& level, ControlPanel& panel) : _level(level), _panel(panel) {}

  static ControlScheme Stored();
  static std::string GetControlsAnalyticsString();
  /// In degrees, as the setting has it.
  static int StoredWheelRange();

  /// With no gamepad connected, a stored gamepad scheme becomes the wheel.
  void ApplyStoredScheme();
  void SetWheelSteering();
  void SetButtonsSteering() { Choose(ControlScheme::Buttons); }
  void SetGamepadSteering();
  /// The gamepad's icons with the stored gamepad scheme only, and the steering hint gone with it.
  void ShowStoredSchemeIcons();
  /// Neither the wheel nor the arrows: the slider steers, with the arrows' turning. Stored as the wheel.
  void SetSliderSteering();
  /// The scheme's flags and setting, with no change to the controls until a scheme is next applied.
  void Store(ControlScheme scheme);
  void StopReadingUnchosenGamepad();
  /// For as long as the chosen gamepad is unplugged, the wheel stands in for it.
  void FollowGamepadConnection();
  // These two store nothing.
  void ToggleSteeringWheelOn();
  void ToggleSteeringWheelOff();

  /// One step forward (1) or back (-1) through the schemes that can be used, or through the wheel's ranges.
  void StepScheme(int step);
  void StepWheelRange(int step);
  void SetWheelSensitivity(int angle);
  void ApplyWheelFreeRotate(bool springsBack);

private:
  void Choose(ControlScheme scheme);
  void Apply(ControlScheme scheme);

  const ActiveLevel& _level;
  ControlPanel& _panel;
};

}  // namespace hn
