#pragma once

#include <initializer_list>

#include "engine/scene/routine.h"
#include "hud/hud_helpers.h"
#include "hud/level/active_level.h"

namespace hn {

/// The values of `SETTING_CONTROLS_MODE`.
enum class ControlScheme { Wheel, Buttons, Gamepad };

/// What steers on the screen. The slider is chosen for one level at a time, and is stored as the wheel.
enum class SteeringControl { Wheel, Arrows, Slider };

enum ControlGroup {
  CTRL_STEERING,
  CTRL_FORK_UPDOWN,
  CTRL_FORK_ANGLE,
  CTRL_CAMERA_SWITCH,
  CTRL_DRIVE_DIR,
  CTRL_FORKS_CAMERA,
  CTRL_FORKS_SIDESHIFT,
  CTRL_LIGHTS,
};

/// Decides which on-screen controls are shown: those of the scheme, less the groups that are disabled.
class ControlPanel {
public:
  struct View {
    Handle<Object> _forkliftControls;
    Handle<Object> OnScreenButtons;
    /// The widgets of each group. Steering has its variants below instead.
    std::array<Objects, CTRL_LIGHTS + 1> groups;
    Objects _steeringWheelControls;
    Objects _arrowControls;
    Handle<Object> steeringSlider;
    /// Opens the choice of what steers; it comes and goes with the steering.
    Handle<Object> steeringChoiceButton;
    /// The choice itself, which is flashed in place of the buttons.
    Handle<Object> steeringChoice;
    Handle<Object> reachTruckButtons;
    Objects AllGamepadIcons;
  } view;

  /// Seconds for which a flashed panel stands in for the buttons.
  float _autoHideTime = 4;

  ControlPanel(Component& host, const ActiveLevel& level) : _host(host), _level(level) {}

  /// The steering of the scheme: the arrows for buttons, else the wheel.
  void ShowScheme(ControlScheme scheme);
  /// Another steering control on the screen, the scheme otherwise as it is.
  void ShowSteering(SteeringControl steering);
  /// The gamepad's icons, which a scheme otherwise shows with the gamepad only.
  void ShowGamepadIcons(bool shown);

  /// An enabled group fades in. Nothing shows in the gamepad scheme.
  void EnableControls(std::initializer_list<ControlGroup> groups);
  void DisableControls(std::initializer_list<ControlGroup> groups);
  void EnableFirstControls() { EnableControls({CTRL_DRIVE_DIR}); }

  void ShowAllOnScreenButtons() { view.OnScreenButtons->SetActive(true); }
  void HideAllOnScreenButtons() { view.OnScreenButtons->SetActive(false); }
  void TurnOnForkliftControls() { view._forkliftControls->SetActive(true); }
  void TurnOffForkliftControls() { view._forkliftControls->SetActive(false); }

  /// Shows `panel` in place of the on-screen buttons for `_autoHideTime`, then brings the buttons back. The
  /// forklift's toggle buttons only ever stand in for the forklift controls when those are away.
  void ToggleGameobject(Object& panel);
  /// The flashed panel goes before its time, as when the player has made a choice on it.
  void EndFlash();

private:
  const Objects& WidgetsOf(ControlGroup group) const;
  void Refresh();
  Routine HideAfterFlash();

  Component& _host;
  const ActiveLevel& _level;
  ControlScheme _scheme = ControlScheme::Wheel;
  SteeringControl _steering = SteeringControl::Wheel;
  bool _gamepadIcons = false;
  std::array<bool, CTRL_LIGHTS + 1> _disabled{};
  Handle<Object> _flashed;
  RoutineHandle _flash;
};

}  // namespace hn
