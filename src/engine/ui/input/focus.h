#pragma once

#include <span>
#include <vector>

#include "engine/ui/input/focus_map.h"

namespace hn {

class Painter;

/// The control that a gamepad or the keyboard works. It finds its own way by where the controls are on the screen,
/// and shows as a ring until the mouse or a finger is used.
class Focus {
public:
  struct Ring {
    Color color{1, 1, 1, 1};
    Color glow{1, 1, 1, 0.5f};
    float width = 6;
    /// For a control that has no rounded sprite to follow.
    float radius = 28;
  };

  Ring ring;

  bool IsShown() const { return _shown; }
  Object* FocusedObject() const { return _focused ? &_focused->Owner() : nullptr; }
  /// Takes effect as soon as the control can be reached.
  void MoveTo(Control& control);

  /// True when it used a press to click.
  bool Update();
  void PaintRing(Painter& painter, const Widget& widget, Vec2 size) const;

private:
  /// The held direction when it is new or due to repeat, else zero.
  Vec2 TakeStep();
  const FocusTarget* Choose(std::span<const FocusTarget> targets);
  void Set(Control* control);
  void ScrollText(std::span<const FocusTarget> targets) const;

  Handle<Control> _focused;
  /// What the player chose on each screen on the way here, so the focus is back there on return.
  std::vector<Handle<Control>> _trail;
  Handle<Control> _pressed;
  Vec2 _direction{0};
  float _untilRepeat = 0;
  bool _shown = false;
  bool _padWasConnected = false;
  /// A gamepad that was just plugged in shows the ring before it is touched.
  bool _padIsNew = false;
};

}  // namespace hn
