/*
 * Decides which on-screen controls are visible. Callers change the scheme, the steering control,
 * the gamepad icons or the disabled groups, and `Refresh` then works out the widgets' state from
 * all of these together. A flashed panel is separate: it takes the place of the buttons for a set
 * time, and ending the flash brings them back.
 */
#include "hud/controls/control_panel.h"

#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "engine/ui/prepared_tween.h"

namespace hn {
namespace {

/// Its own pop, or else those of its children when the first child has one.
void RestartScaleTweens(Object& panel) {
  if (auto* pop = panel.Get<ScaleTween>()) return pop->Restart();
  if (panel.ChildCount() == 0 || !panel.Child(0).Get<ScaleTween>()) return;
  for (int child = 0; child < panel.ChildCount(); ++child) {
    if (auto* pop = panel.Child(child).Get<ScaleTween>()) pop->Restart();
  }
}

}  // namespace

void ControlPanel::ShowScheme(ControlScheme scheme) {
  _scheme = scheme;
  // Replaces any earlier steering choice, so a slider has to be chosen after the scheme, not
  // before.
  _steering = scheme == ControlScheme::Buttons ? SteeringControl::Arrows : SteeringControl::Wheel;
  _gamepadIcons = scheme == ControlScheme::Gamepad;
  Refresh();
}

void ControlPanel::ShowGamepadIcons(bool shown) {
  _gamepadIcons = shown;
  Refresh();
}

void ControlPanel::ShowSteering(SteeringControl steering) {
  _steering = steering;
  Refresh();
}

const Objects& ControlPanel::WidgetsOf(ControlGroup group) const {
  if (group != CTRL_STEERING) return view.groups[group];
  return _steering == SteeringControl::Arrows ? view._arrowControls : view._steeringWheelControls;
}

void ControlPanel::Refresh() {
  // The gamepad scheme hides the groups but leaves `_disabled` alone, so a change back restores
  // the same ones.
  const bool onScreen = _scheme != ControlScheme::Gamepad;
  for (size_t group = 0; group < view.groups.size(); ++group) {
    SetActiveSafe(view.groups[group], onScreen && !_disabled[group]);
  }
  // While steering is disabled its widgets go off, but `_steering` is kept, so enabling it brings
  // back the same control.
  const bool steers = onScreen && !_disabled[CTRL_STEERING];
  SetActiveSafe(view._steeringWheelControls, steers && _steering == SteeringControl::Wheel);
  SetActiveSafe(view._arrowControls, steers && _steering == SteeringControl::Arrows);
  SetActiveSafe(view.steeringSlider, steers && _steering == SteeringControl::Slider);
  SetActiveSafe(view.steeringChoiceButton, steers);
  // These buttons follow the fork group and need a reach truck as well.
  view.reachTruckButtons->SetActive(onScreen && _level.DrivesReachTruck() && !_disabled[CTRL_FORK_UPDOWN]);
  SetActiveSafe(view.AllGamepadIcons, _gamepadIcons);
}

void ControlPanel::EnableControls(std::initializer_list<ControlGroup> groups) {
  for (const ControlGroup group : groups) {
    _disabled[group] = false;
    if (group == CTRL_STEERING && _scheme == ControlScheme::Wheel && _steering == SteeringControl::Wheel) {
      log::Warn("Showing steering wheel");
    }
    for (Object* widget : WidgetsOf(group)) {
      // Enabling a group that is already on replays its fade.
      if (auto* fade = widget->Get<AlphaTween>()) fade->Restart();
    }
  }
  Refresh();
}

void ControlPanel::DisableControls(std::initializer_list<ControlGroup> groups) {
  for (const ControlGroup group : groups) _disabled[group] = true;
  Refresh();
}

void ControlPanel::ToggleGameobject(Object& panel) {
  if (panel.IsActive() || (panel.Name() == "ForkliftToggleButtons" && view._forkliftControls->IsActive())) return;
  RestartScaleTweens(panel);
  // Only the flash's own wait: the level's other routines, such as a power-up's countdown, run on.
  _flash.Stop();
  // Hiding comes first, so that it cannot take down the panel switched on next.
  HideAllOnScreenButtons();
  panel.SetActive(true);
  _flashed = panel;
  _flash = _host.StartRoutine(HideAfterFlash());
}

Routine ControlPanel::HideAfterFlash() {
  co_await Seconds(_autoHideTime);
  EndFlash();
}

void ControlPanel::EndFlash() {
  _flash.Stop();
  // The panel may have been closed during the wait, so only one that is still open is toggled.
  if (_flashed && _flashed->IsActive()) ToggleScreen(*_flashed);
  _flashed = {};
  ShowAllOnScreenButtons();
}

}  // namespace hn
