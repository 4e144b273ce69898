#pragma once

#include <optional>

#include "engine/scene/object.h"

namespace hn {

/// A point ahead of the truck that swings with the steering. The driver looks at it, and the trajectory lines bend
/// as far as it swings.
class ForkliftLookAt {
public:
  /// Turns the source, once it faces the target, into the axes of the driver's neck.
  static const Quat LookAtExtraRot;

  Handle<Object> _lookAtTarget;
  Handle<Object> _lookAtSource;
  float _lookAtMaxPosX = 0;
  float _lookAtMinPosX = 0;
  /// The far ends of the lines. Their parents show and hide them.
  Handle<Object> _LineRear;
  Handle<Object> _LineFront;

  void Start();
  /// A physics step when the on-screen wheel steers, with its input.
  void FollowWheel(float wheelInput);
  /// A physics step when anything else steers, with the steering angle asked for. The point stays where it is in the
  /// first-person view.
  void Drift(float steeringTarget, bool firstPerson);

  void DisableSteeringTrajectoryLines() { ShowLines(false); }
  void EnableSteeringTrajectoryLines() { ShowLines(true); }

private:
  void Aim(float x);
  void ShowLines(bool shown);

  Vec3 _lookAtStartPos{0};
  Vec3 _lastLookAtTargetPos{0};
  std::optional<Quat> _cachedLookRot;
};

}  // namespace hn
