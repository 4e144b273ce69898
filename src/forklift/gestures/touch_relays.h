#pragma once

#include "engine/scene/component.h"

namespace hn {

/// Remembers which finger is on its widget, such as the steering wheel.
class wheelTouch : public Component {
public:
  /// -1 while it is not pressed.
  int GetTouchId() const { return _touchID; }

  void OnPress(bool pressed) override;

private:
  int _touchID = -1;
};

/// Makes a new touch on a collider act like a mouse press on it.
class MouseDownTouch : public Component {
public:
  void OnUpdate() override;
};

}  // namespace hn
