#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace hn {

namespace sim {
class Vehicle;
}

/// A sprung, driven and braked wheel of the nearest `RigidBody` above it.
///
/// Its object marks the wheel's centre with the vehicle standing unladen, and must not be the one that shows the
/// wheel. It rolls on static, kinematic and jointed things; loose bodies are left to the vehicle's colliders. All
/// fields may be changed at any time.
class WheelCollider : public Component {
public:
  struct Suspension {
    float spring = 600000.0f;     ///< N/m, on top of the wheel's share of the vehicle's weight.
    float damper = 25000.0f;      ///< N per m/s.
    float targetPosition = 0.5f;  ///< Share of the distance that lies below the resting position.
  };

  float radius = 0.3f;
  Suspension suspensionSpring;
  float suspensionDistance = 0.2f;
  /// The tyre's friction coefficient is 0.64 times its stiffness, in each direction.
  float forwardStiffness = 1.25f;
  float sidewaysStiffness = 1.25f;
  /// Height above the ground at which the tyre's forces act; more gives less roll and pitch.
  float forceAppPointDistance = 0.0f;
  /// The steering linkage: the wheel's x over its z, measured from the middle of the axle that does not steer. With
  /// it the inner wheel turns farther than `steerAngle` and the outer less, so that neither scrubs.
  float linkage = 0.0f;

  float motorTorque = 0.0f;  ///< N·m; positive drives towards +z.
  float brakeTorque = 0.0f;  ///< N·m. It holds the wheel only while it outweighs the motor.
  float steerAngle = 0.0f;   ///< Degrees; positive points the wheel to the right.

  /// Positive when rolling forwards, and exactly 0 below 0.02 m/s.
  float Rpm() const { return _rpm; }
  bool IsGrounded() const { return _load > 0.0f; }
  /// Newtons that the tyre presses on the ground.
  float Load() const { return _load; }

  /// Where to show the wheel: sprung, steered and spun.
  Vec3 WorldPosition() const;
  Quat WorldRotation() const;

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  friend class sim::Vehicle;
  float _rpm = 0.0f;
  float _load = 0.0f;
  float _compression = 0.0f;
  float _spin = 0.0f;  ///< Radians.
};

}  // namespace hn
