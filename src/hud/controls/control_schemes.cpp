/*
 * Switches between steering by wheel, buttons, gamepad and slider, and keeps the choice and the
 * wheel's range in the settings. Choosing a scheme writes the setting and the two flags first and
 * then has the panel show it; the wheel and the gamepad add steps of their own after that. What is
 * stored and what is on the screen can differ: the slider is stored as the wheel, and a gamepad
 * unplugged during play stays stored while the wheel is shown.
 */
#include "hud/controls/control_schemes.h"

#include <algorithm>

#include "engine/input/input.h"
#include "forklift/forklift_controller.h"

namespace hn {
namespace {

// Indexed by the stored setting, so reordering it would change the meaning of saved settings: 0 is
// 360 degrees and 1 is 180. Stepping uses the ascending list below instead.
constexpr std::array kRangeOfSetting = {360, 180, 720, 1080};
constexpr std::array kRangesInOrder = {180, 360, 720, 1080};
constexpr float kSpringBackSpeed = 15;

// Gives 4, one past the last index, for an angle that is not in the list.
int IndexIn(const std::array<int, 4>& ranges, int angle) {
  return static_cast<int>(std::ranges::find(ranges, angle) - ranges.begin());
}

}  // namespace

ControlScheme ControlSchemes::Stored() { return static_cast<ControlScheme>(Setting(SETTING_CONTROLS_MODE)); }

std::string ControlSchemes::GetControlsAnalyticsString() {
  switch (Stored()) {
    case ControlScheme::Wheel: return "wheel";
    case ControlScheme::Buttons: return "buttons";
    case ControlScheme::Gamepad: return "gamepad";
  }
  return "unknown";
}

int ControlSchemes::StoredWheelRange() {
  const int setting = Setting(SETTING_WHEEL_SENSITIVITY);
  // A setting outside 0 to 3 reads as entry 0, which is 360 degrees.
  return kRangeOfSetting[setting >= 0 && setting < std::ssize(kRangeOfSetting) ? setting : 0];
}

// The wheel that replaces a missing gamepad is stored too, since every scheme is applied through
// Choose.
void ControlSchemes::ApplyStoredScheme() {
  Apply(Stored() == ControlScheme::Gamepad && !Input().IsGamepadConnected() ? ControlScheme::Wheel : Stored());
}

void ControlSchemes::Apply(ControlScheme scheme) {
  if (scheme == ControlScheme::Gamepad) return SetGamepadSteering();
  if (scheme == ControlScheme::Buttons) return SetButtonsSteering();
  SetWheelSteering();
}

void ControlSchemes::Store(ControlScheme scheme) {
  _steeringWheelControl = scheme == ControlScheme::Wheel;
  _buttonControl = scheme == ControlScheme::Buttons;
  SetSetting(SETTING_CONTROLS_MODE, static_cast<int>(scheme));
}

void ControlSchemes::Choose(ControlScheme scheme) {
  Store(scheme);
  _panel.ShowScheme(scheme);
}

void ControlSchemes::SetWheelSteering() {
  Choose(ControlScheme::Wheel);
  SetWheelSensitivity(StoredWheelRange());
}

void ControlSchemes::SetGamepadSteering() {
  Choose(ControlScheme::Gamepad);
  if (steeringHint) steeringHint->SetActive(false);
  _usingJoystickControls = true;
}

void ControlSchemes::ShowStoredSchemeIcons() {
  const bool gamepad = Stored() == ControlScheme::Gamepad;
  _panel.ShowGamepadIcons(gamepad);
  if (gamepad && steeringHint) steeringHint->SetActive(false);
}

void ControlSchemes::SetSliderSteering() {
  _steeringWheelControl = false;
  _buttonControl = false;
  SetSetting(SETTING_CONTROLS_MODE, static_cast<int>(ControlScheme::Wheel));
  _panel.ShowSteering(SteeringControl::Slider);
}

void ControlSchemes::ToggleSteeringWheelOn() {
  _steeringWheelControl = true;
  _panel.ShowSteering(SteeringControl::Wheel);
}

void ControlSchemes::ToggleSteeringWheelOff() {
  _steeringWheelControl = false;
  _panel.ShowSteering(SteeringControl::Arrows);
}

void ControlSchemes::StopReadingUnchosenGamepad() {
  if (Stored() != ControlScheme::Gamepad) _usingJoystickControls = false;
}

void ControlSchemes::FollowGamepadConnection() {
  const bool connected = Input().IsGamepadConnected();
  if (Stored() != ControlScheme::Gamepad || connected == _usingJoystickControls) return;
  if (connected) return SetGamepadSteering();
  // SetWheelSteering is avoided here because it would store the wheel. The setting must still say
  // gamepad, or the next call would return early and miss the gamepad's return.
  _usingJoystickControls = false;
  _panel.ShowScheme(ControlScheme::Wheel);
  ToggleSteeringWheelOn();
  SetWheelSensitivity(StoredWheelRange());
}

void ControlSchemes::StepScheme(int step) {
  if (Stored() == ControlScheme::Gamepad) return Apply(step > 0 ? ControlScheme::Wheel : ControlScheme::Buttons);
  const int schemes = Input().IsGamepadConnected() ? 3 : 2;
  // Adding the count keeps the sum from going negative: from Wheel, a step of -1 among 2 gives (0
  // - 1 + 2) % 2 = 1, Buttons, and among 3 it gives 2, Gamepad.
  Apply(static_cast<ControlScheme>((static_cast<int>(Stored()) + step + schemes) % schemes));
}

void ControlSchemes::StepWheelRange(int step) {
  const int count = std::ssize(kRangesInOrder);
  // Wraps at both ends: from 1080, a step of 1 gives (3 + 1 + 4) % 4 = 0, which is 180.
  SetWheelSensitivity(kRangesInOrder[(IndexIn(kRangesInOrder, StoredWheelRange()) + step + count) % count]);
}

void ControlSchemes::SetWheelSensitivity(int angle) {
  wheel->turningRange = static_cast<float>(angle);
  if (_level._fController) _level._fController->steering._wheelMaxTurnDeg = wheel->turningRange;
  const int setting = IndexIn(kRangeOfSetting, angle);
  // An angle outside the list still takes effect on the wheel and the forklift, but is not stored.
  if (setting < std::ssize(kRangeOfSetting)) SetSetting(SETTING_WHEEL_SENSITIVITY, setting);
}

void ControlSchemes::ApplyWheelFreeRotate(bool springsBack) {
  wheel->springBackSpeed = springsBack ? kSpringBackSpeed : 0;
}

}  // namespace hn
