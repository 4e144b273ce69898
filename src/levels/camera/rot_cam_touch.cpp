/*
 * Turns its object by the pointer's travel since the press, added to the angles kept from that
 * moment. A block or a time scale other than 1 ends the drag, and only a new press starts another.
 */
#include "levels/camera/rot_cam_touch.h"

#include <algorithm>

#include "engine/input/input.h"

namespace hn {

void RotCamTouch::OnFirstFrame() {
  _uiManager = Scenes().FindComponent<ICameraGate>("UI Root");
  Look(_angles);
}

void RotCamTouch::OnUpdate() {
  const Pointer pointer = Input().PrimaryPointer();
  const bool blocked = _uiManager && (_uiManager->GetTouchingControls() || _uiManager->IsCameraControlLocked());
  if (blocked || Time().scale != 1 || !pointer.held) {
    _dragStart.reset();
  } else if (pointer.wentDown) {
    _dragStart = pointer.position;
    _keptAngles = _angles;
  } else if (_dragStart) {
    // The angles are halves: a drag across the full width adds 180, which is a whole turn of 360
    // degrees.
    Look(_keptAngles + (pointer.position - *_dragStart) * Vec2(180, 90) / Vec2(App().display.size));
  }
}

void RotCamTouch::Look(Vec2 angles) {
  _angles = {angles.x, std::clamp(angles.y, Y_MIN, Y_MAX)};
  Owner().SetLocalRotation(Euler(-2 * _angles.y, 2 * _angles.x, 0));
}

}  // namespace hn
