#pragma once

#include <initializer_list>

#include "hud/hud_helpers.h"
#include "hud/level/active_level.h"

namespace hn {

/// The values of `SETTING_CONTROLS_MODE`.
enum class ControlScheme { Wheel, Buttons, Gamepad };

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
    /// The widgets of each group. Steering has its two variants below instead.
    std::array<Objects, CTRL_LIGHTS + 1> groups;
    Objects _steeringWheelControls;
    Objects _arrowControls;
    Handle<Object> reachTruckButtons;
    Objects AllGamepadIcons;
  } view;

  ControlPanel(Component& host, const ActiveLevel& level) : _host(host), _level(level) {}

  void ShowScheme(ControlScheme scheme);

  /// An enabled group fades in. Nothing shows in the gamepad scheme.
  void EnableControls(std::initializer_list<ControlGroup> groups);
  void DisableControls(std::initializer_list<ControlGroup> groups);

  void ShowAllOnScreenButtons() { view.OnScreenButtons->SetActive(true); }
  void HideAllOnScreenButtons() { view.OnScreenButtons->SetActive(false); }
  void TurnOnForkliftControls() { view._forkliftControls->SetActive(true); }
  void TurnOffForkliftControls() { view._forkliftControls->SetActive(false); }

private:
  const Objects& WidgetsOf(ControlGroup group) const;
  void Refresh();

  Component& _host;
  const ActiveLevel& _level;
  ControlScheme _scheme = ControlScheme::Wheel;
  std::array<bool, CTRL_LIGHTS + 1> _disabled{};
};

}  // namespace hn
