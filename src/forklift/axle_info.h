#pragma once

#include "engine/physics/wheel_collider.h"
#include "engine/scene/object.h"

namespace hn {

/// One axle of a vehicle.
struct AxleInfo {
  Handle<WheelCollider> leftWheelCollider;
  Handle<WheelCollider> rightWheelCollider;
  Handle<Object> leftWheelMesh;
  Handle<Object> rightWheelMesh;
  bool motor = false;
  bool steering = false;
  /// The meshes are steering pivots that only rise and turn, and the bases below them spin.
  bool useCustomRearVisuals = false;
  Handle<Object> leftWheelBase;
  Handle<Object> rightWheelBase;
  float leftSpinAngle = 0;  ///< Degrees.
  float rightSpinAngle = 0;
};

/// Gives both wheel meshes the world pose of their colliders.
void CopyWheelPoses(const AxleInfo& axle);

/// Poses the axle's wheel models after a step of `dt`, in the way that the axle asks for.
void ApplyLocalPositionToVisuals(AxleInfo& axle, float dt);

}  // namespace hn
