/*
 * Answers questions about the whole placed UI: which labels show, which controls can be tapped,
 * which a gamepad cannot get to and which are covered. The queries call PlaceAll for a list of
 * their own and judge what Reachable leaves of it. ControlsBeyondGamepad builds on the others: it
 * walks the same Neighbour steps as the focus and takes the result of TappableControls among its
 * candidates.
 */
#include "engine/ui/inspection.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/ui/key_binding.h"
#include "engine/ui/ui_system.h"

namespace hn {
namespace {

constexpr float kFaintest = 0.05f;

bool IsVisible(const Placement& placement) {
  return placement.alpha >= kFaintest && !placement.VisibleBounds().Empty();
}

/// Where one press of a direction leads from each control.
using Ways = std::map<const Control*, std::vector<const Control*>>;

// Collects what can be reached from `start`, itself included. Loops end because a control already
// in `reached` is not expanded again. Looking up a control without ways adds an empty entry, hence
// the non-const map.
std::set<const Control*> Walk(Ways& ways, const Control* start) {
  std::set<const Control*> reached;
  for (std::vector<const Control*> open{start}; !open.empty();) {
    const Control* control = open.back();
    open.pop_back();
    if (reached.insert(control).second) std::ranges::copy(ways[control], std::back_inserter(open));
  }
  return reached;
}

/// All that the focus can come to and go back from, with the arrows of the steppers among them.
std::set<const Control*> WalkFocus(std::span<const FocusTarget> targets) {
  if (targets.empty()) return {};
  Ways onward;
  Ways backward;
  for (const FocusTarget& target : targets) {
    for (const Vec2& direction : {kTop, kBottom, kLeft, -kLeft}) {
      const FocusTarget* next = Neighbour(targets, target, direction);
      // Left and right stay with a stepper, so they count as no way out of it.
      if (!next || (direction.x != 0 && dynamic_cast<const Stepper*>(target.control))) continue;
      onward[target.control].push_back(next->control);
      backward[next->control].push_back(target.control);
    }
  }
  const Control* start = FirstTarget(targets)->control;
  // Walking the reversed ways from the start gives the controls that lead back to it. If A leads
  // down to B and nothing leads from B to A, then from A the onward walk finds B but this one does
  // not, and B is left out.
  const std::set<const Control*> returning = Walk(backward, start);
  std::set<const Control*> reached;
  for (const Control* control : Walk(onward, start)) {
    if (!returning.contains(control)) continue;
    reached.insert(control);
    if (const auto* stepper = dynamic_cast<const Stepper*>(control)) {
      reached.insert({stepper->previous.Get(), stepper->next.Get()});
    }
  }
  return reached;
}

bool IsWithin(const Object* inner, const Object& outer) {
  for (; inner; inner = inner->Parent()) {
    if (inner == &outer) return true;
  }
  return false;
}

/// Whether two boxes share more than a sliver, in pixels.
bool Overlap(const Box& a, const Box& b) {
  constexpr float kSliver = 2;
  // Boxes that lie apart give a negative size and fail as well. Along one axis, 0 to 100 and 99 to
  // 200 share 1, which is a sliver.
  const Vec2 shared = a.Intersection(b).Size();
  return shared.x > kSliver && shared.y > kSliver;
}

// A binding with just a `key` answers to the keyboard, so it is no help to a gamepad and does not
// count.
bool HasBoundAction(const Object& object) {
  return std::ranges::any_of(object.Components(), [](const auto& component) {
    const auto* binding = dynamic_cast<const KeyBinding*>(component.get());
    return binding && !binding->ActionName.empty();
  });
}

}  // namespace

std::vector<const Label*> ShownLabels() {
  std::vector<const Label*> labels;
  // Kept in a variable because Reachable gives a view into it, which the loop still reads.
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
    // HitTest returns a pointer into `widgets`, so comparing addresses works for this same list
    // alone. The centre decides: a control covered at its edges still counts as tappable.
    if (HitTest(widgets, each.placement.VisibleBounds().Centre()) == &each) controls.push_back(control);
  }
  return controls;
}

std::vector<Control*> ControlsBeyondGamepad() {
  const std::vector<FocusTarget> targets = FocusTargets(Ui().PlaceAll());
  const std::set<const Control*> reached = WalkFocus(targets);
  std::vector<Control*> controls = TappableControls();
  // Adds controls that are scrolled out of sight, which cannot be tapped where they are but can
  // take the focus.
  for (const FocusTarget& target : targets) {
    if (std::ranges::find(controls, target.control) == controls.end()) controls.push_back(target.control);
  }
  std::erase_if(controls, [&](const Control* control) {
    return reached.contains(control) || control->hasGamepadTwin || HasBoundAction(control->Owner());
  });
  return controls;
}

std::vector<CoveredControl> CoveredControls(std::span<const std::string_view> windows) {
  // A grid of points over each control finds what lies in front of it; the windows are looked at whole.
  constexpr int kSamples = 6;
  std::vector<CoveredControl> covered;
  const std::vector<PlacedWidget> widgets = Ui().PlaceAll();
  const std::span<const PlacedWidget> reachable = Reachable(widgets);
  for (const PlacedWidget& each : reachable) {
    const Object& object = each.widget->Owner();
    const Control* control = object.Get<Control>();
    if (!control || !control->IsUsable() || !IsVisible(each.placement)) continue;
    const Box box = each.placement.VisibleBounds();
    const Object* cover = nullptr;
    for (int i = 0; i < kSamples * kSamples && !cover; ++i) {
      // Takes the middle of each of 6 by 6 cells: in a box 120 wide the columns lie at 10, 30 and
      // so on to 110. A hit on a parent or child of the control is no cover.
      const Vec2 at = box.min + box.Size() * (Vec2(i % kSamples, i / kSamples) + 0.5f) / float(kSamples);
      const PlacedWidget* hit = HitTest(widgets, at);
      if (hit && !IsWithin(&hit->widget->Owner(), object) && !IsWithin(&object, hit->widget->Owner())) {
        cover = &hit->widget->Owner();
      }
    }
    for (const PlacedWidget& window : reachable) {
      const Object& frame = window.widget->Owner();
      // A named window counts on an overlap beyond the sliver, whether it is in front of the
      // control or behind it, unless the control is inside it.
      if (cover || std::ranges::find(windows, frame.Name()) == windows.end()) continue;
      if (IsVisible(window.placement) && !IsWithin(&object, frame) && Overlap(box, window.placement.VisibleBounds())) {
        cover = &frame;
      }
    }
    if (cover) covered.push_back({control, cover});
  }
  return covered;
}

}  // namespace hn
