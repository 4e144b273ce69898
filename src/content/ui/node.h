#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/input/controls.h"
#include "engine/scene/object.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "engine/ui/prepared_tween.h"
#include "engine/ui/sprite.h"

namespace hn::kit {

/// An object of a screen under construction. Every builder returns one, and every setter returns it again:
///
///     view.cash = kit::Text(card, kit::Raw("0"), theme::kHeading).At(kTopRight, -30, -20).Size(300, 60);
///
/// It converts to `Object&`, to `Handle<Object>`, and to a handle of the first component of any type on it or below
/// it: a button gives its `Handle<Button>`, its `Handle<Sprite>` and the `Handle<Label>` of its text.
class Node {
public:
  Node(Object& object) : _object(&object) {}

  Object& operator*() const { return *_object; }
  Object* operator->() const { return _object; }
  operator Object&() const { return *_object; }
  template <typename T>
  operator Handle<T>() const {
    if constexpr (std::is_same_v<T, Object>) {
      return Handle<Object>(_object);
    } else {
      return Handle<T>(&Get<T>());
    }
  }

  /// The first T on it or below it, which must exist.
  template <typename T>
  T& Get() const {
    T* found = _object->GetInChildren<T>(Search::All);
    if (!found) Lacks(typeid(T).name());
    return *found;
  }
  /// The first descendant of that name, which must exist.
  Node operator[](std::string_view name) const;

  Node Named(std::string name) const;
  Node Hidden() const;

  // Place and size.

  /// Moves its centre from the parent's centre.
  Node At(float x, float y) const;
  /// Puts its own `corner` (kTopLeft, kBottom...) on the same point of the parent, then moves it; y is up.
  Node At(Vec2 corner, float x = 0, float y = 0) const;
  /// Like At, but puts its centre there: for a badge on a corner.
  Node On(Vec2 corner, float x = 0, float y = 0) const;
  Node Size(float width, float height) const;
  Node Size(float side) const { return Size(side, side); }
  /// Spans the parent, less the margins.
  Node Fill(float margin = 0) const { return Fill(margin, margin, margin, margin); }
  Node Fill(float left, float top, float right, float bottom) const;
  Node FillX(float left = 0, float right = 0) const;
  Node FillY(float top = 0, float bottom = 0) const;
  Node Rotate(float degrees) const;

  // Look.

  Node Tint(Color color) const;
  Node Alpha(float alpha) const;
  Node Radius(float radius) const;
  Node Border(Color color, float width = 6) const;
  /// Of the first label on it or below it.
  Node FontSize(float size) const;
  /// Of the text in a label, or of the children in a row, a column or tiles.
  Node Align(Vec2 where) const;
  /// Makes a label as wide as its text, up to the width it has: for rows.
  Node Snug() const;
  /// Makes a label as high as its text: for long texts in a list.
  Node Tall() const;

  // Behaviour. The first three make a button of whatever it is.

  Node OnClick(std::function<void()> handler) const;
  /// For handlers that read the button's name.
  Node OnClick(std::function<void(Object&)> handler) const;
  Node OnHold(std::function<void()> press, std::function<void()> release) const;
  /// Plays the click itself; leave it out where the handler does.
  Node ClickSound() const;
  /// An action of the "UI" map ("Cancel", "Start", "ButtonNorth", "BumperLeft"...) or a key clicks it.
  Node Bind(std::string action) const;
  Node Bind(Key key) const;
  /// These keys hold it down like a finger. `direction` is for the steering wheel: -1 turns it left.
  Node HeldBy(std::initializer_list<Key> keys, float direction = 1) const;
  /// The gamepad's focus starts here; main buttons have priority 1.
  Node FocusFirst(int priority = 2) const;
  /// The gamepad's focus never comes here: for the driving controls, and whatever a bound button serves.
  Node NoFocus() const;

  // Motion, in real time, each time it is shown.

  Node PopIn(float delay = 0) const;
  Node FadeIn(float delay = 0) const;
  /// From its place plus (x, y); set the place first.
  Node SlideIn(float x, float y, float delay = 0) const;
  /// Swells and shrinks without end, to draw the eye.
  Node Throb(float scale = 1.08f) const;
  Node Spin(float secondsPerTurn) const;

  /// Adds a prepared tween, to be started by `RestartTweens(id)`.
  template <typename TweenType, typename Value>
  TweenType& Prepare(std::string id, Value from, Value to, float duration, Ease ease = Ease::OutQuad) const {
    auto& tween = _object->Add<TweenType>();
    tween.id = std::move(id);
    tween.from = from;
    tween.to = to;
    tween.duration = duration;
    tween.ease = ease;
    return tween;
  }

private:
  [[noreturn]] void Lacks(std::string_view what) const;

  Object* _object;
};

}  // namespace hn::kit
