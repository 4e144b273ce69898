/*
 * Implements the chained setters that place, style and animate an object, each of which changes it
 * at once and returns the same node. Layout setters add a Widget where none exists, and click,
 * hold and focus setters add a Button. Setters for sprites and labels add nothing: they search the
 * object and its descendants and throw when there is no match. Motion setters prepare a tween and
 * attach a RestartOnShow to play it.
 */
#include "content/ui/node.h"

#include <fmt/format.h>

#include <stdexcept>

#include "content/ui/feedback.h"
#include "engine/ui/grid.h"
#include "engine/ui/key_binding.h"

namespace hn::kit {
namespace {

constexpr float kEntrance = 0.28f;

Widget& WidgetOf(Object& object) { return object.GetOrAdd<Widget>(); }

// Accepts a control of any kind that is already there. Without one the object becomes a Button
// with the press effect, so even FocusFirst or NoFocus makes a plain object clickable.
Control& ControlOf(Object& object) {
  Control* control = object.Get<Control>();
  if (control) return *control;
  AddPressScale(object);
  return object.Add<Button>();
}

Button& ButtonOf(Object& object) {
  auto* button = dynamic_cast<Button*>(&ControlOf(object));
  // Fails while the screen is being built, with the object's path, rather than adding a second
  // control to it.
  if (!button) throw std::logic_error(object.Path() + " is a control that cannot be clicked");
  return *button;
}

void PlayOnShow(PreparedTween& tween, float delay, PreparedTween::Repeat repeat = PreparedTween::Repeat::kOnce) {
  tween.delay = delay;
  tween.repeat = repeat;
  tween.Owner().Add<RestartOnShow>(tween);
}

}  // namespace

void Node::Lacks(std::string_view what) const {
  throw std::logic_error(fmt::format("{} has no {}", _object->Path(), what));
}

Node Node::operator[](std::string_view name) const {
  Object* found = _object->Find(name);
  if (!found) Lacks(name);
  return *found;
}

Node Node::Named(std::string name) const {
  _object->SetName(std::move(name));
  return *this;
}

Node Node::Hidden() const {
  _object->SetActive(false);
  return *this;
}

Node Node::At(float x, float y) const { return At(kCentre, x, y); }

Node Node::At(Vec2 corner, float x, float y) const {
  // On resets the pivot to the centre, so the object's own corner is set after it. At(kTopRight,
  // -30, -20) leaves its top right corner 30 left of and 20 below the parent's.
  On(corner, x, y);
  WidgetOf(*_object).pivot = corner;
  return *this;
}

Node Node::On(Vec2 corner, float x, float y) const {
  Widget& widget = WidgetOf(*_object);
  widget.anchor = corner;
  widget.pivot = kCentre;
  _object->SetLocalPosition({x, y, 0});
  return *this;
}

Node Node::Size(float width, float height) const {
  Widget& widget = WidgetOf(*_object);
  widget.size = {width, height};
  // Stretching would override the size, so an earlier Fill is cancelled. To fix one axis and
  // stretch the other, call Size first and FillX or FillY next.
  widget.stretchX = widget.stretchY = std::nullopt;
  return *this;
}

Node Node::Fill(float left, float top, float right, float bottom) const {
  return FillX(left, right).FillY(top, bottom);
}

Node Node::FillX(float left, float right) const {
  WidgetOf(*_object).stretchX = Margins{left, right};
  return *this;
}

Node Node::FillY(float top, float bottom) const {
  // Margins run from the low end to the high end, and y points up, so the bottom goes first.
  WidgetOf(*_object).stretchY = Margins{bottom, top};
  return *this;
}

Node Node::Rotate(float degrees) const {
  _object->SetLocalRotation(AngleAxis(degrees, kForward));
  return *this;
}

Node Node::Tint(Color color) const {
  WidgetOf(*_object).color = color;
  return *this;
}

Node Node::Alpha(float alpha) const {
  WidgetOf(*_object).alpha = alpha;
  return *this;
}

Node Node::Radius(float radius) const {
  // Get takes the first sprite on the object or below it, so on a group without one this reshapes
  // a child.
  Get<Sprite>().shape.radius = radius;
  return *this;
}

Node Node::Border(Color color, float width) const {
  Get<Sprite>().shape.borderColor = color;
  Get<Sprite>().shape.border = width;
  return *this;
}

Node Node::FontSize(float size) const {
  Get<Label>().style.size = size;
  return *this;
}

Node Node::Align(Vec2 where) const {
  // The grid is checked first, because the search for a label would otherwise realign the first
  // text inside a row.
  if (Grid* grid = _object->Get<Grid>()) {
    grid->align = where;
  } else {
    Get<Label>().align = where;
  }
  return *this;
}

Node Node::Snug() const {
  // Shares one field with Tall, so the later of the two calls wins.
  Get<Label>().grow = Label::Grow::kWidth;
  return *this;
}

Node Node::Tall() const {
  Get<Label>().grow = Label::Grow::kHeight;
  return *this;
}

Node Node::OnClick(std::function<void()> handler) const {
  ButtonOf(*_object).onClick.Subscribe(std::move(handler));
  return *this;
}

Node Node::OnClick(std::function<void(Object&)> handler) const {
  // The wrapper takes no argument and so reaches the other overload. It holds the object's plain
  // pointer and does not keep it alive.
  return OnClick([handler = std::move(handler), object = _object] { handler(*object); });
}

Node Node::OnHold(std::function<void()> press, std::function<void()> release) const {
  Control& control = ControlOf(*_object);
  control.onPress.Subscribe(std::move(press));
  control.onRelease.Subscribe(std::move(release));
  return *this;
}

Node Node::ClickSound() const {
  ButtonOf(*_object).clickSound = "click";
  return *this;
}

Node Node::Bind(std::string action) const {
  // Each call adds its own binding, so one object can answer to an action and a key. No button is
  // added here.
  _object->Add<KeyBinding>().ActionName = std::move(action);
  return *this;
}

Node Node::Bind(Key key) const {
  _object->Add<KeyBinding>().key = key;
  return *this;
}

Node Node::HeldBy(std::initializer_list<Key> keys, float direction) const {
  auto& hold = _object->Add<KeyHold>();
  hold.keys = keys;
  hold.direction = direction;
  return *this;
}

Node Node::FocusFirst(int priority) const {
  ControlOf(*_object).focusPriority = priority;
  return *this;
}

Node Node::NoFocus() const {
  Control& control = ControlOf(*_object);
  control.focusable = false;
  control.hasGamepadTwin = true;
  return *this;
}

Node Node::PopIn(float delay) const {
  // Ends at scale 1 whatever scale the object had before.
  PlayOnShow(Prepare<ScaleTween>("", Vec3(0.8f), Vec3(1), kEntrance, Ease::OutBack), delay);
  return FadeIn(delay);
}

Node Node::FadeIn(float delay) const {
  // The alpha at this moment becomes the end value, so Alpha has to be called first. The fade
  // takes 0.14 seconds, half as long as the scaling in PopIn.
  PlayOnShow(Prepare<AlphaTween>("", 0.f, WidgetOf(*_object).alpha, kEntrance / 2), delay);
  return *this;
}

Node Node::SlideIn(float x, float y, float delay) const {
  // Captured once: a position set later is overwritten the next time the tween plays.
  const Vec3 place = _object->LocalPosition();
  PlayOnShow(Prepare<PositionTween>("", place + Vec3(x, y, 0), place, kEntrance, Ease::OutCubic), delay);
  return *this;
}

Node Node::Throb(float scale) const {
  PlayOnShow(Prepare<ScaleTween>("", Vec3(1), Vec3(scale), 0.6f, Ease::InOutSine), 0, PreparedTween::Repeat::kPingPong);
  return *this;
}

Node Node::Spin(float secondsPerTurn) const {
  // A full turn at constant speed ends where it began, so the loop repeats without a jump. It
  // starts from zero, which replaces an angle set by Rotate.
  PlayOnShow(Prepare<RotationTween>("", Vec3(0), Vec3(0, 0, -360), secondsPerTurn, Ease::Linear), 0,
             PreparedTween::Repeat::kLoop);
  return *this;
}

}  // namespace hn::kit
