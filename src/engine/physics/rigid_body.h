#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace hn {

namespace sim {
class Body;
}

/// Lets physics move its object. Its shape is every collider on and below the object, down to the next body.
///
/// Fixed steps and contact events see its true pose; updates and drawing see a pose blended between the last two
/// steps, so whatever follows it is smooth. Setting the object's position or rotation moves the body there.
class RigidBody : public Component {
public:
  // Read whenever the body is enabled.
  float mass = 1.0f;  ///< kg.
  /// Size of the solid box whose inertia it has; by default the bounds of its colliders.
  std::optional<Vec3> inertiaBox;
  float friction = 0.6f;    ///< Multiplied by the other party's.
  float bounciness = 0.0f;  ///< 0 to 1.

  // May be changed at any time.
  /// In the object's space; by default the centre of its colliders' bounds.
  std::optional<Vec3> centerOfMass;
  /// Moved by its object instead of by forces. It still pushes and carries other bodies.
  bool isKinematic = false;
  bool useGravity = true;
  float linearDamping = 0.0f;        ///< Share of the velocity lost per second.
  float angularDamping = 0.05f;      ///< Share of the angular velocity lost per second.
  float maxAngularVelocity = 25.0f;  ///< rad/s.

  // These read as zero and do nothing while the body is not enabled.
  Vec3 Velocity() const;
  void SetVelocity(Vec3 velocity);
  Vec3 AngularVelocity() const;  ///< rad/s.
  void SetAngularVelocity(Vec3 velocity);
  /// Pushes at the centre of mass throughout the next step, in newtons.
  void AddForce(Vec3 force);
  /// The same whatever the mass, in m/s².
  void AddAcceleration(Vec3 acceleration) { AddForce(acceleration * mass); }
  /// A body falls asleep after two seconds at rest, unless it has wheels or joints.
  bool IsSleeping() const;

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  friend class sim::Body;
  sim::Body* _state = nullptr;
};

}  // namespace hn
