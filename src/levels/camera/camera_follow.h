#pragma once

#include "engine/scene/object.h"

namespace hn {

/// Trails an object with the rig's pivot.
class CameraFollow {
public:
  Handle<Object> followTarget;
  Handle<Object> _followMover;  ///< What is moved.
  // Three offsets in the target's space, added.
  Vec3 followOffset{0};
  Vec3 followModifier{0};
  Vec3 followReverse{0};
  float followSmoothTime = 0.5f;
  /// For this long after a restart it does not trail at all.
  float instantSnapDuration = 0.2f;
  bool followEnabled = true;

  void Restart();
  /// Jumps to the goal.
  void Snap();
  void Update();

private:
  Vec3 Goal() const { return followTarget->TransformPoint(followOffset + followModifier + followReverse); }

  Vec3 _followVelocity{0};
  double _followStartTime = 0;
};

}  // namespace hn
