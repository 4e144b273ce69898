/*
 * Runs a hinge in one of two ways, chosen on construction. If the joint's own object has a body,
 * solver rows hold that body to the mount and the angle is measured from it; otherwise the angle
 * is computed here and the object is simply posed. Either way `FinishStep` pushes a local pose
 * onto the trail and `Show` blends it.
 */
#include "engine/physics/simulation/hinge.h"

#include <algorithm>

namespace hn::sim {

Hinge::Hinge(btDynamicsWorld& world, HingeJoint& joint) : _joint(joint), _mount(joint.Owner()) {
  // The rest pose lives in the joint and is taken only once, so a hinge made again for the same
  // joint keeps its zero angle.
  if (!joint._rest) joint._rest = joint.Owner().Local();
  _trail.previous = _trail.current = Pose::Of(joint.Owner().Local());
  Body* body = Body::Above(&joint.Owner());
  // A body found further up belongs to another object, and the hinge then runs without one.
  if (!body || &body->Owner() != &joint.Owner()) return;
  _body = body;
  _body->SetRole({.jointed = true, .base = _mount.Base()});
  _rows.emplace(world, _body->Bullet(), _mount.BulletBase());
}

void Hinge::BeforeSubstep() { _body ? HoldBody() : SwingObject(); }

Pose Hinge::BodyInMount() const { return Pose::Of(_mount.Frame().inverseTimes(_body->Frame())); }

void Hinge::MeasureAngle() {
  const Quat swing = glm::conjugate(_joint._rest->rotation) * BodyInMount().rotation;
  const float sine = glm::dot(Vec3(swing.x, swing.y, swing.z), glm::normalize(_joint.axis));
  _joint._angle += DeltaAngle(_joint._angle, Degrees(2 * std::atan2(sine, swing.w)));
}

void Hinge::HoldBody() {
  MeasureAngle();
  const btTransform rest = _mount.Frame() * ToBullet(_joint._rest->position * _mount.Scale(), _joint._rest->rotation);
  const btTransform pose = _body->Frame();
  const btVector3 ownAxis = ToBullet(glm::normalize(_joint.axis));
  const btVector3 axis = rest.getBasis() * ownAxis;
  // The axis about which the body must turn to line up again, as long as the sine of the error. It
  // has no part along the hinge axis, so two angular rows are enough; with the three linear ones
  // they leave only the hinge's own turn free.
  const btVector3 skew = (pose.getBasis() * ownAxis).cross(axis);
  btVector3 across[2];
  btPlaneSpace1(axis, across[0], across[1]);

  _rows->Clear();
  for (const btVector3& direction : {axis, across[0], across[1]}) {
    _rows->AddLinear(pose.getOrigin(), direction,
                     (rest.getOrigin() - pose.getOrigin()).dot(direction) * kCorrectionRate, {});
  }
  for (const btVector3& direction : across) _rows->AddAngular(direction, skew.dot(direction) * kCorrectionRate, {});

  if (const auto& motor = _joint.motor; _joint.useMotor) {
    SolverRows::Effort effort{-motor.force, motor.force};
    // Free spin removes the effort against the direction of drive, so the motor can speed the body
    // up but not brake it.
    if (motor.freeSpin) (motor.targetVelocity > 0 ? effort.min : effort.max) = 0;
    _rows->AddAngular(axis, Radians(motor.targetVelocity), effort);
  } else if (const auto& spring = _joint.spring; spring.spring > 0) {
    // The speed at which spring and damper cancel, with no more torque than the two could give: stable at any
    // stiffness.
    const float stretch = Radians(spring.targetPosition - _joint._angle);
    const float torque =
        spring.spring * std::abs(stretch) + spring.damper * std::abs(_body->Bullet().getAngularVelocity().dot(axis));
    // With no damper this comes to stretch / `kSubstep`, the speed that closes the gap in one
    // sub-step.
    _rows->AddAngular(axis, spring.spring * stretch / (spring.damper + spring.spring * kSubstep), {-torque, torque});
  }
  if (const auto& limits = _joint.limits) {
    AddStops(Radians(_joint._angle), Radians(limits->min), Radians(limits->max),
             [&](float velocity, SolverRows::Effort effort) { _rows->AddAngular(axis, velocity, effort); });
  }
}

// The spring acts on the speed directly, with no mass involved. Its formula uses the speed and
// angle at the end of the sub-step, which is why the damper and spring terms are in the divisor; a
// stiff spring then cannot blow up.
void Hinge::SwingObject() {
  if (_joint.useMotor) {
    _speed = _joint.motor.targetVelocity;
  } else if (const auto& spring = _joint.spring; spring.spring > 0) {
    _speed = (_speed + kSubstep * spring.spring * (spring.targetPosition - _joint._angle)) /
             (1 + kSubstep * (spring.damper + kSubstep * spring.spring));
  } else {
    _speed = 0;
  }
  _joint._angle += _speed * kSubstep;
  if (_joint.limits) _joint._angle = std::clamp(_joint._angle, _joint.limits->min, _joint.limits->max);
  _hasSwung |= _speed != 0;
}

void Hinge::FinishStep() {
  if (!_body) {
    _trail.Push({_joint._rest->position, _joint._rest->rotation * AngleAxis(_joint._angle, _joint.axis)});
    return;
  }
  MeasureAngle();
  const Pose pose = BodyInMount();
  // The solver works in metres and the trail in the parent's units, so the mount's scale is
  // divided out, the reverse of what `HoldBody` does to the rest position.
  _trail.Push({pose.position / _mount.Scale(), pose.rotation});
}

void Hinge::Show(float blend) {
  // An idle hinge leaves its object to whoever else turns it.
  if (_body || _hasSwung) _trail.ShowLocally(_joint.Owner(), blend);
}

}  // namespace hn::sim
