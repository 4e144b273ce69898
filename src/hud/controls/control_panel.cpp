#include "hud/controls/control_panel.h"

#include "engine/core/log.h"
#include "engine/ui/prepared_tween.h"

namespace hn {

void ControlPanel::ShowScheme(ControlScheme scheme) {
  _scheme = scheme;
  Refresh();
}

const Objects& ControlPanel::WidgetsOf(ControlGroup group) const {
  if (group != CTRL_STEERING) return view.groups[group];
  return _scheme == ControlScheme::Buttons ? view._arrowControls : view._steeringWheelControls;
}

void ControlPanel::Refresh() {
  const bool onScreen = _scheme != ControlScheme::Gamepad;
  for (size_t group = 0; group < view.groups.size(); ++group) {
    SetActiveSafe(view.groups[group], onScreen && !_disabled[group]);
  }
  SetActiveSafe(view._steeringWheelControls, _scheme == ControlScheme::Wheel && !_disabled[CTRL_STEERING]);
  SetActiveSafe(view._arrowControls, _scheme == ControlScheme::Buttons && !_disabled[CTRL_STEERING]);
  view.reachTruckButtons->SetActive(onScreen && _level.DrivesReachTruck() && !_disabled[CTRL_FORK_UPDOWN]);
  SetActiveSafe(view.AllGamepadIcons, !onScreen);
}

void ControlPanel::EnableControls(std::initializer_list<ControlGroup> groups) {
  for (const ControlGroup group : groups) {
    _disabled[group] = false;
    if (group == CTRL_STEERING && _scheme == ControlScheme::Wheel) log::Warn("Showing steering wheel");
    for (Object* widget : WidgetsOf(group)) {
      if (auto* fade = widget->Get<AlphaTween>()) fade->Restart();
    }
  }
  Refresh();
}

void ControlPanel::DisableControls(std::initializer_list<ControlGroup> groups) {
  for (const ControlGroup group : groups) _disabled[group] = true;
  Refresh();
}

}  // namespace hn
