#pragma once

#include <optional>
#include <string>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/scene/object.h"
#include "engine/ui/geometry.h"

namespace hn {

/// Something the player works: the base of buttons, sliders and the steering wheel. It answers within the widget of
/// its object, and each control follows a finger of its own.
///
/// Every other component of that object hears the same through OnPress, OnDrag, OnHover and OnClick.
class Control : public Component {
public:
  /// When false the control stops touches but does nothing.
  bool interactable = true;
  /// Whether the gamepad and the arrow keys can come to it.
  bool focusable = true;
  /// The gamepad does the same job in a way of its own, as its triggers do that of the pedals.
  bool hasGamepadTwin = false;
  /// The focus starts on the visible control where this is highest.
  int focusPriority = 0;

  Event<> onPress;
  /// Follows every press, also when the control is hidden or covered or the window loses the focus.
  Event<> onRelease;

  bool IsUsable() const { return interactable && IsRunning(); }
  bool IsHeld() const { return _holders > 0; }

  /// A finger or a key takes hold, or lets go. Only the first and the last of several are announced.
  void Hold();
  void LetGo();

  /// A finger came down or moved, in UI units from the widget's centre.
  virtual void TouchAt(Vec2 /*point*/, Vec2 /*size*/, bool /*began*/) {}
  /// Every frame in which a bound key holds the control down.
  virtual void HoldByKey(float /*direction*/) {}
  /// A direction was pressed while it has the focus. True when it used it, which keeps the focus there.
  virtual bool Nudge(Vec2 /*direction*/) { return false; }
  virtual void Clicked() {}
  /// When true, dragging on it never scrolls the view it stands in.
  virtual bool KeepsDrags() const { return false; }

  void OnCreate() override;

private:
  int _holders = 0;
};

class Button : public Control {
public:
  Event<> onClick;
  /// Played at the UI's volume on a click; empty for a button whose handler plays its own.
  std::string clickSound;

  void Clicked() override;
};

/// Makes its object give way under a press and spring back when the press ends. It goes half way down at once, so
/// that even the shortest tap shows, and moves in real time. The pointer leaving it does not end the press: a held
/// control goes on working, and a key may hold it while the mouse rests on it. It leaves the scale alone at all other
/// times.
class ButtonPressScale : public Component {
public:
  float pressedScale = 0.96f;
  /// Seconds to go all the way down, or back up.
  float duration = 0.09f;
  /// When set, it gives way by this many UI units whatever its width, in place of `pressedScale`, and to no less than
  /// 0.9 of its size: a wide button would move too far if it shrank by a share.
  std::optional<float> shrinkBy;
  /// When set, the widget takes this colour while it is held.
  std::optional<Color> heldColor;

  void OnPress(bool pressed) override;
  void OnUpdate() override;
  void OnDisable() override;

private:
  void Show(float depth);

  Vec3 _defaultScale{1};
  Color _restingColor;
  float _depth = 0;
  bool _pressed = false;
};

/// A row that has the focus as a whole, and that left and right step through.
class Stepper : public Control {
public:
  Handle<Button> previous;
  Handle<Button> next;

  bool Nudge(Vec2 direction) override;
};

}  // namespace hn
