#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace hn {

namespace sim {
class Hinge;
}

/// Lets its object swing about an axis through its origin. Angles are in degrees from where it was built.
///
/// With a `RigidBody` on the object it holds that body to the nearest body above it, or to the world: a barrier, a
/// flap. Without one it only swings the object, which is all that a lever in a cab needs.
class HingeJoint : public Component {
public:
  struct Spring {
    float spring = 0.0f;  ///< N·m per radian; 0 switches it off. Without a body the inertia is 1 kg·m².
    float damper = 0.0f;  ///< N·m per rad/s.
    float targetPosition = 0.0f;
  };

  struct Motor {
    float targetVelocity = 0.0f;  ///< Degrees per second.
    float force = 0.0f;           ///< N·m.
    bool freeSpin = false;        ///< Only drives, never brakes.
  };

  struct Limits {
    float min = 0.0f;
    float max = 0.0f;
  };

  Vec3 axis{1.0f, 0.0f, 0.0f};  ///< In the object's space.
  Spring spring;
  Motor motor;
  bool useMotor = false;  ///< The motor takes the place of the spring.
  std::optional<Limits> limits;

  float Angle() const { return _angle; }

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  friend class sim::Hinge;
  std::optional<Transform> _rest;
  float _angle = 0.0f;
};

}  // namespace hn
