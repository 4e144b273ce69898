// The physics components hold settings and leave the work to the simulation.

#include "engine/physics/collider.h"
#include "engine/physics/driven_joint.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/simulation/simulation.h"
#include "engine/physics/wheel_collider.h"

namespace hn {

using sim::Simulation;

void Collider::OnEnable() { Simulation::Get().Add(*this); }
void Collider::OnDisable() { Simulation::Get().Remove(*this); }

// A running collider leaves the simulation under its old kind and joins again under the new one,
// so _kind must change between the two calls. Otherwise only the field changes.
void Collider::SetKind(ColliderKind kind) {
  if (kind == _kind) return;
  if (IsRunning()) Simulation::Get().Remove(*this);
  _kind = kind;
  if (IsRunning()) Simulation::Get().Add(*this);
}

RigidBody* Collider::Body() const {
  const sim::Body* body = sim::Body::Above(&Owner());
  return body ? body->Owner().Get<RigidBody>() : nullptr;
}

PlacedShape Collider::Placed() const {
  const Transform& world = Owner().World();
  Vec3 scale = world.scale;
  if (rotation != kNoRotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The scale is given along the object's axes, but the shape needs it along its own. With a
    // quarter turn about z and a scale of (2, 1, 1), the shape's x axis lies along the object's y,
    // which gives (1, 2, 1).
    for (int i = 0; i < 3; ++i) scale[i] = glm::length(axes[i] * world.scale);
  }
  return {Scaled(shape, scale), world.Apply(center), world.rotation * rotation};
}

void RigidBody::OnEnable() { Simulation::Get().Add(*this); }
void RigidBody::OnDisable() { Simulation::Get().Remove(*this); }

Vec3 RigidBody::Velocity() const { return _state ? sim::FromBullet(_state->Bullet().getLinearVelocity()) : Vec3(0); }

Vec3 RigidBody::AngularVelocity() const {
  return _state ? sim::FromBullet(_state->Bullet().getAngularVelocity()) : Vec3(0);
}

// Does nothing while the body has no simulation state; the velocity is not kept for later.
void RigidBody::SetVelocity(Vec3 velocity) {
  if (!_state) return;
  _state->Bullet().setLinearVelocity(sim::ToBullet(velocity));
  // Bullet does not wake a sleeping body when its velocity is set, so without this it would stay
  // where it is.
  _state->Bullet().activate();
}

void RigidBody::SetAngularVelocity(Vec3 velocity) {
  if (!_state) return;
  _state->Bullet().setAngularVelocity(sim::ToBullet(velocity));
  _state->Bullet().activate();
}

void RigidBody::AddForce(Vec3 force) {
  if (_state) _state->AddForce(force);
}

// A body without simulation state counts as awake.
bool RigidBody::IsSleeping() const { return _state && !_state->Bullet().isActive(); }

void DrivenJoint::OnEnable() { Simulation::Get().Unlink(); }
void DrivenJoint::OnDisable() { Simulation::Get().Unlink(); }

void HingeJoint::OnEnable() { Simulation::Get().Add(*this); }
void HingeJoint::OnDisable() { Simulation::Get().Remove(*this); }

void WheelCollider::OnEnable() { Simulation::Get().Add(*this); }
void WheelCollider::OnDisable() { Simulation::Get().Remove(*this); }

Vec3 WheelCollider::WorldPosition() const { return Owner().Position() + Owner().Up() * _compression; }

// The spin is kept in radians and converted here, while steerAngle is passed on as it is.
Quat WheelCollider::WorldRotation() const { return Owner().Rotation() * Euler(Degrees(_spin), steerAngle, 0); }

}  // namespace hn
