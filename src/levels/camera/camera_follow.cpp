/*
 * Eases the rig's pivot towards a goal in the target's space, but jumps there outright for a short
 * real-time window after Restart().
 */
#include "levels/camera/camera_follow.h"

#include "engine/scene/application.h"

namespace hn {

void CameraFollow::Restart() { _followStartTime = Time().realNow; }

void CameraFollow::Snap() {
  if (!followTarget || !_followMover) return;
  _followMover->SetPosition(Goal());
  // Otherwise the next smoothed step would carry on with the speed from before the jump.
  _followVelocity = Vec3(0);
}

void CameraFollow::Update() {
  if (!followEnabled || !followTarget || !_followMover) return;
  if (Time().realNow - _followStartTime < instantSnapDuration) return Snap();
  _followMover->SetPosition(
      SmoothDamp(_followMover->Position(), Goal(), _followVelocity, followSmoothTime, Time().delta));
}

}  // namespace hn
