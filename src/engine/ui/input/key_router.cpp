/*
 * Clicks and holds controls through the keys bound to them. ClickBound picks, among the pressed
 * bindings, the one whose widget is furthest to the front. HoldBound gathers the controls whose
 * keys are down and hands them to HoldOnly, which turns the difference from `_held` into LetGo and
 * Hold calls.
 */
#include "engine/ui/input/key_router.h"

#include <algorithm>
#include <utility>

#include "engine/input/input_action.h"
#include "engine/ui/key_binding.h"
#include "engine/ui/ui_system.h"

namespace hn {
namespace {

/// How far to the front the object is among what keys can reach; -1 when they cannot.
int Frontness(const Object& object) {
  const std::span<const PlacedWidget> reachable = Reachable(Ui().PlacedThisFrame());
  const auto found = std::ranges::find(reachable, object.Get<Widget>(), &PlacedWidget::widget);
  const bool inReach = found != reachable.end() && !found->placement.VisibleBounds().Empty();
  return inReach ? static_cast<int>(found - reachable.begin()) : -1;
}

bool Has(const std::vector<Handle<Control>>& controls, const Control* control) {
  return std::ranges::find(controls, control, &Handle<Control>::Get) != controls.end();
}

}  // namespace

bool KeyRouter::WasPressed(const KeyBinding& binding) const {
  const InputAction* action =
      actions && !binding.ActionName.empty() ? actions->FindAction(binding.ActionName) : nullptr;
  return (action && action->WasPressedThisFrame()) || (binding.key != Key::None && Input()[binding.key].wentDown);
}

void KeyRouter::ClickBound() {
  OnClickExecute* chosen = nullptr;
  int front = -1;
  for (const KeyBinding* binding : _bindings) {
    // The -1 of a binding that was not pressed or is out of reach cannot beat `front`, and on a
    // tie the earlier binding stays.
    const int frontness = WasPressed(*binding) ? Frontness(binding->Owner()) : -1;
    if (frontness <= front) continue;
    front = frontness;
    chosen = binding->Owner().Get<OnClickExecute>();
  }
  // Clicking after the loop keeps a handler that alters `_bindings` from breaking the iteration.
  if (chosen) chosen->OnClickAction();
}

void KeyRouter::HoldBound() {
  std::vector<Handle<Control>> wanted;
  // Walks a copy, so the list may change while controls are being called.
  for (const KeyHold* hold : std::vector(_holds)) {
    if (std::ranges::none_of(hold->keys, [](Key key) { return Input()[key].held; })) continue;
    Control* control = hold->Owner().Get<Control>();
    if (!control || !control->IsUsable() || Frontness(hold->Owner()) < 0) continue;
    control->HoldByKey(hold->direction);
    if (!Has(wanted, control)) wanted.emplace_back(control);
  }
  HoldOnly(std::move(wanted));
}

void KeyRouter::HoldOnly(std::vector<Handle<Control>> controls) {
  // A control in both lists gets neither call, and releases come before new holds.
  const std::vector<Handle<Control>> before = std::exchange(_held, controls);
  for (Control* control : before) {
    if (control && !Has(controls, control)) control->LetGo();
  }
  for (Control* control : controls) {
    if (!Has(before, control)) control->Hold();
  }
}

}  // namespace hn
