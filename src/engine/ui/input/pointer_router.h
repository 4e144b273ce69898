#pragma once

#include <map>

#include "engine/ui/control.h"
#include "engine/ui/scroll_view.h"

namespace hn {

struct Touch;

/// Gives each finger, and the mouse, to the widget it came down on until it lifts.
class PointerRouter {
public:
  static constexpr int kMouseId = -1;

  /// Of the touch that is being dispatched, or was last.
  int CurrentTouchId() const { return _currentId; }
  Vec2 CurrentTouchPosition() const { return _currentPosition; }
  /// Whether that touch is down and began on the UI.
  bool Owns(int touchId) const { return _grips.contains(touchId); }
  Object* UnderMouse() const;

  void Update();
  void CancelAll();

private:
  struct Grip {
    /// Empty once the press is over, though the finger may still be scrolling.
    Handle<Object> pressed;
    Handle<Control> control;
    Handle<ScrollView> view;
    Vec2 start{0};
    bool scrolling = false;
  };

  void Route(const Touch& touch);
  void Begin(const Touch& touch);
  static void Move(Grip& grip, const Touch& touch);
  static void Scroll(Grip& grip, const Touch& touch);
  static void EndPress(Grip& grip);
  static void End(Grip grip);
  static void TurnWheel();

  std::map<int, Grip> _grips;
  int _currentId = kMouseId;
  Vec2 _currentPosition{0};
};

}  // namespace hn
