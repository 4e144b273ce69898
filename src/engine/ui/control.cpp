/*
 * Counts who holds a control down, turns that into one press and one release, and shows it as a
 * change of scale and colour. Hold and LetGo pass the press to the object's components through
 * OnPress. ButtonPressScale takes it up there, its OnUpdate moves the depth, and Show writes the
 * result to the object.
 */
#include "engine/ui/control.h"

#include <algorithm>

#include "engine/scene/application.h"
#include "engine/scene/object.h"
#include "engine/ui/placement.h"
#include "engine/ui/prepared_tween.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget.h"

namespace hn {
namespace {

/// A press never shrinks a button below this, however narrow it is.
constexpr float kSmallestScale = 0.9f;

}  // namespace

void Control::Hold() {
  if (_holders++ > 0) return;
  Owner().Notify(&Component::OnPress, true);
  onPress();
}

void Control::LetGo() {
  if (_holders == 0 || --_holders > 0) return;
  Owner().Notify(&Component::OnPress, false);
  onRelease();
}

void Control::OnCreate() { Owner().GetOrAdd<Widget>().touchable = true; }

void Button::Clicked() {
  if (!clickSound.empty() && Ui().volume > 0) Ui().PlaySound(clickSound, Ui().volume);
  onClick();
}

bool Stepper::Nudge(Vec2 direction) {
  if (direction.x == 0) return false;
  if (Button* arrow = direction.x < 0 ? previous : next) Ui().Click(arrow->Owner());
  return true;
}

void ButtonPressScale::OnPress(bool pressed) {
  _pressed = pressed;
  // Above depth 0 the object is still shrunk from the last press, and reading it now would take
  // that for its resting scale and colour.
  if (!pressed || _depth > 0) return;
  // An entrance may be scaling it just now; that ends at 1.
  _defaultScale = Owner().Get<ScaleTween>() ? Vec3(1) : Owner().LocalScale();
  if (const Widget* widget = Owner().Get<Widget>()) _restingColor = widget->color;
  Show(0.5f);
}

void ButtonPressScale::OnUpdate() {
  const float depth = MoveTowards(_depth, _pressed ? 1.f : 0.f, Time().realDelta / std::max(duration, 1e-4f));
  if (depth != _depth) Show(depth);
}

void ButtonPressScale::OnDisable() {
  _pressed = false;
  if (_depth > 0) Show(0);
}

void ButtonPressScale::Show(float depth) {
  _depth = depth;
  // With `shrinkBy` 10, a width of 200 gives 0.95, while a width of 50 gives 0.8, raised to 0.9.
  const float scale =
      shrinkBy ? std::max(kSmallestScale, 1 - *shrinkBy / std::max(SizeOf(Owner()).x, 1.f)) : pressedScale;
  Owner().SetLocalScale(_defaultScale * Lerp(1.f, scale, depth));
  Widget* widget = Owner().Get<Widget>();
  if (heldColor && widget) widget->color = Lerp(_restingColor, *heldColor, depth);
}

}  // namespace hn
