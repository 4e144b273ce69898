/*
 * Routes touches, the left mouse button and the wheel to widgets and scroll views. Begin hit-tests
 * a press and records a Grip under the touch's id; Move and Scroll then work on that grip,
 * wherever the pointer goes, until Route or CancelAll ends it. A grip can hold a pressed object
 * and the view around it at once. Scrolling past the threshold ends the press, which also rules
 * out the click.
 */
#include "engine/ui/input/pointer_router.h"

#include <algorithm>
#include <utility>

#include "engine/input/input.h"
#include "engine/ui/ui_system.h"

namespace hn {
namespace {

// In UI units.
constexpr float kScrollThreshold = 18;
/// A finger that lifts this near a button still clicks it; the button itself shrinks under a press.
constexpr float kClickSlop = 30;
constexpr float kUnitsPerWheelStep = 1.5f;

// The result points into the placed widgets, so callers look it up for each event while the grip
// keeps handles.
const Placement* ReachablePlacement(const Object* object) {
  if (!object || !object->IsActiveInHierarchy()) return nullptr;
  for (const PlacedWidget& each : Reachable(Ui().PlacedThisFrame())) {
    if (&each.widget->Owner() == object) return &each.placement;
  }
  return nullptr;
}

ScrollView* RunningViewAround(const Object& object) {
  ScrollView* view = object.GetInParents<ScrollView>();
  return view && view->IsRunning() ? view : nullptr;
}

}  // namespace

Object* PointerRouter::UnderMouse() const {
  if (!Input().HasMouse() || Input().LastDevice() != InputDevice::Mouse) return nullptr;
  const PlacedWidget* hit = HitTest(Ui().PlacedThisFrame(), Input().MousePosition());
  return hit ? &hit->widget->Owner() : nullptr;
}

void PointerRouter::Update() {
  const InputState& input = Input();
  for (const Touch& touch : input.Touches()) Route(touch);
  if (const ButtonState button = input[MouseButton::Left]; button.held || button.wentUp) {
    // A button that just went down can be held as well, so `wentDown` has to be asked first.
    const TouchPhase phase = button.wentDown ? TouchPhase::Began : button.held ? TouchPhase::Moved : TouchPhase::Ended;
    Route({kMouseId, input.MousePosition(), input.MouseDelta(), phase});
  }
  if (input.MouseWheel() != 0) TurnWheel();
}

void PointerRouter::CancelAll() {
  // The map is emptied first, so Owns is already false for handlers called from here. No click
  // follows.
  for (const auto& [id, grip] : std::exchange(_grips, {})) End(grip);
}

void PointerRouter::Route(const Touch& touch) {
  _currentId = touch.id;
  _currentPosition = touch.position;
  if (touch.phase == TouchPhase::Began) return Begin(touch);
  const auto found = _grips.find(touch.id);
  if (found == _grips.end()) return;
  Move(found->second, touch);
  if (touch.IsDown()) return;

  // The grip leaves the map before its handlers run, and the control is let go before the click.
  // At 2 pixels per unit the slop is 60 pixels on every side.
  const Grip grip = _grips.extract(found).mapped();
  const Placement* placement = ReachablePlacement(grip.pressed);
  const bool clicked = placement && touch.phase == TouchPhase::Ended &&
                       placement->Bounds().Grown(Vec2(kClickSlop * placement->pixelsPerUnit)).Contains(touch.position);
  End(grip);
  if (clicked) Ui().Click(*grip.pressed);
}

void PointerRouter::Begin(const Touch& touch) {
  // Ends a grip left under this id, so its control is let go before the new press begins.
  if (auto stale = _grips.extract(touch.id)) End(stale.mapped());
  const PlacedWidget* hit = HitTest(Ui().PlacedThisFrame(), touch.position);
  if (!hit) return;
  Object& object = hit->widget->Owner();
  Control* control = object.Get<Control>();
  Grip& grip = _grips[touch.id];
  grip.start = touch.position;
  Ui()._current = object;

  // A control that keeps drags gets no view, so moving on it cannot scroll. Otherwise both are
  // gripped until the movement tells which was meant.
  if (!control || !control->KeepsDrags()) grip.view = RunningViewAround(object);
  if (grip.view) {
    grip.view->Grab();
    grip.view->Owner().Notify(&Component::OnPress, true);
    if (&grip.view->Owner() == &object) return;
  }
  // The grip stays without a pressed object, so an unusable control can still drag the view around
  // it but is not clicked.
  if (control && !control->IsUsable()) return;
  grip.pressed = object;
  grip.control = control;
  if (!control) return object.Notify(&Component::OnPress, true);
  control->TouchAt(hit->placement.toScreen.Unapply(touch.position), hit->placement.size, true);
  control->Hold();
}

void PointerRouter::Move(Grip& grip, const Touch& touch) {
  // Scrolling may end the press. Then, as when the widget goes out of reach, there is no placement
  // and the rest is skipped.
  if (grip.view) Scroll(grip, touch);
  const Placement* placement = ReachablePlacement(grip.pressed);
  if (!placement) return EndPress(grip);
  // Also for a finger that rests: the game may have reset the pedal under it.
  if (grip.control) grip.control->TouchAt(placement->toScreen.Unapply(touch.position), placement->size, false);
  if (touch.delta != Vec2(0)) grip.pressed->Notify(&Component::OnDrag, touch.delta);
}

void PointerRouter::Scroll(Grip& grip, const Touch& touch) {
  const Placement* view = ReachablePlacement(&grip.view->Owner());
  if (!view || touch.delta == Vec2(0)) return;
  // At 2 pixels per unit the threshold is 36 pixels. Once it is crossed the grip keeps scrolling,
  // even back at its start.
  if (!grip.scrolling && glm::distance(grip.start, touch.position) < kScrollThreshold * view->pixelsPerUnit) return;
  grip.scrolling = true;
  EndPress(grip);
  grip.view->Drag(touch.delta / view->pixelsPerUnit);
  grip.view->Owner().Notify(&Component::OnDrag, touch.delta);
}

void PointerRouter::EndPress(Grip& grip) {
  // Emptying the handles before the call makes a second EndPress do nothing, so one press gets one
  // release.
  Object* pressed = std::exchange(grip.pressed, nullptr);
  if (Control* control = std::exchange(grip.control, nullptr)) return control->LetGo();
  if (pressed) pressed->Notify(&Component::OnPress, false);
}

// Works on a copy of the grip, so Route still has `pressed` to click afterwards.
void PointerRouter::End(Grip grip) {
  EndPress(grip);
  if (!grip.view) return;
  grip.view->Drop(grip.scrolling);
  grip.view->Owner().Notify(&Component::OnPress, false);
}

void PointerRouter::TurnWheel() {
  const PlacedWidget* hit = HitTest(Ui().PlacedThisFrame(), Input().MousePosition());
  if (ScrollView* view = hit ? RunningViewAround(hit->widget->Owner()) : nullptr) {
    view->GlideBy(-Input().MouseWheel() * kUnitsPerWheelStep);
  }
}

}  // namespace hn
