/*
 * The touch id is taken during the press event itself, and a mouse press is sent just in a touch's
 * Began phase, so a held finger does not repeat it.
 */
#include "forklift/gestures/touch_relays.h"

#include "engine/input/input.h"
#include "engine/input/picking.h"
#include "engine/ui/ui_system.h"

namespace hn {

void wheelTouch::OnPress(bool pressed) { _touchID = pressed ? Ui().pointers.CurrentTouchId() : -1; }

void MouseDownTouch::OnUpdate() {
  for (const Touch& touch : Input().Touches()) {
    if (touch.phase == TouchPhase::Began) SendMouseDown(touch.position);
  }
}

}  // namespace hn
