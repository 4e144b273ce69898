#pragma once

#include <limits>
#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace hn {

namespace sim {
class JointChain;
}

enum class Axis { X, Y, Z };

/// Slides and turns its object away from where it was built, with servos that follow a target.
///
/// The joint holds the `RigidBody` on its object to the nearest body above it, or to the world when there is none:
/// a sliding door, a pressure plate. Joints on nested objects form a chain that drives the one body at its end:
///
///     chassis     RigidBody
///       carriage    DrivenJoint: slides along y, turns about x
///         reach       DrivenJoint: slides along z
///           tines       DrivenJoint: slides along x; RigidBody, and the colliders on or below it
///
/// The first joint of a chain yields to forces beyond its servos; the others only slide, and never yield. Every
/// object of the chain is posed by physics. A body held to the world passes through static colliders.
class DrivenJoint : public Component {
public:
  static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

  struct Slide {
    Axis axis = Axis::Y;  ///< Of the parent's space. It leans with the turn, as a mast does.
    /// The wanted travel along the axis is the dot product of this and `targetPosition`.
    Vec3 input{0.0f, 1.0f, 0.0f};
    float pushForce = 50000.0f;  ///< Newtons towards the positive end.
    float pullForce = 50000.0f;  ///< Newtons towards the negative end.
    float maxSpeed = 3.0f;       ///< m/s.
    float min = -kUnlimited;     ///< Hard stops of the travel.
    float max = kUnlimited;
  };

  struct Turn {
    Axis axis = Axis::X;  ///< Of the parent's space. A positive angle about x dips what lies ahead.
    /// The wanted angle is the dot product of this and `targetRotation` as axis times angle.
    Vec3 input{1.0f, 0.0f, 0.0f};
    float torque = 30000.0f;  ///< N·m.
    float maxSpeed = 1.0f;    ///< rad/s.
  };

  std::optional<Slide> slide;
  std::optional<Turn> turn;
  float smoothing = 0.15f;  ///< Seconds over which a change of target is eased in, so that a load is not thrown.

  Vec3 targetPosition{0.0f};
  Quat targetRotation{1.0f, 0.0f, 0.0f, 0.0f};  ///< Need not be normalised.

  /// How far it has really slid, in metres, and turned, in radians.
  float Travel() const { return _travel; }
  float Angle() const { return _angle; }

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  friend class sim::JointChain;
  std::optional<Transform> _rest;
  float _travel = 0.0f;
  float _angle = 0.0f;
};

}  // namespace hn
