#include "engine/ui/inspection.h"

#include <algorithm>
#include <set>

#include "engine/ui/key_binding.h"
#include "engine/ui/ui_system.h"

namespace hn {
namespace {

constexpr float kFaintest = 0.05f;

bool IsVisible(const Placement& placement) {
  return placement.alpha >= kFaintest && !placement.VisibleBounds().Empty();
}

/// All that the focus comes to by any sequence of directions, with the arrows of the steppers among them.
std::set<const Control*> WalkFocus(std::span<const FocusTarget> targets) {
  std::set<const Control*> reached;
  std::vector<const FocusTarget*> open{FirstTarget(targets)};
  while (!open.empty()) {
    const FocusTarget* target = open.back();
    open.pop_back();
    if (!target || !reached.insert(target->control).second) continue;
    const auto* stepper = dynamic_cast<const Stepper*>(target->control);
    if (stepper) reached.insert({stepper->previous.Get(), stepper->next.Get()});
    for (const Vec2& direction : {kTop, kBottom, kLeft, -kLeft}) {
      if (!stepper || direction.x == 0) open.push_back(Neighbour(targets, *target, direction));
    }
  }
  return reached;
}

bool HasBoundAction(const Object& object) {
  return std::ranges::any_of(object.Components(), [](const auto& component) {
    const auto* binding = dynamic_cast<const KeyBinding*>(component.get());
    return binding && !binding->ActionName.empty();
  });
}

}  // namespace

std::vector<const Label*> ShownLabels() {
  std::vector<const Label*> labels;
  const std::vector<PlacedWidget> widgets = Ui().PlaceAll();
  for (const auto& [widget, placement] : Reachable(widgets)) {
    const auto* label = dynamic_cast<const Label*>(widget);
    if (label && label->IsEnabled() && IsVisible(placement) && !label->Text().empty()) labels.push_back(label);
  }
  return labels;
}

std::vector<Control*> TappableControls() {
  std::vector<Control*> controls;
  const std::vector<PlacedWidget> widgets = Ui().PlaceAll();
  for (const PlacedWidget& each : Reachable(widgets)) {
    Control* control = each.widget->Owner().Get<Control>();
    if (!control || !control->IsUsable() || !IsVisible(each.placement)) continue;
    if (HitTest(widgets, each.placement.VisibleBounds().Centre()) == &each) controls.push_back(control);
  }
  return controls;
}

std::vector<Control*> ControlsBeyondGamepad() {
  const std::vector<FocusTarget> targets = FocusTargets(Ui().PlaceAll());
  const std::set<const Control*> reached = WalkFocus(targets);
  std::vector<Control*> controls = TappableControls();
  for (const FocusTarget& target : targets) {
    if (std::ranges::find(controls, target.control) == controls.end()) controls.push_back(target.control);
  }
  std::erase_if(controls, [&](const Control* control) {
    return reached.contains(control) || control->hasGamepadTwin || HasBoundAction(control->Owner());
  });
  return controls;
}

}  // namespace hn
