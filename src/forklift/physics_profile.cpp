/*
 * Copies a physics profile onto a truck's body and wheels, and splits braking between the axles.
 * Both jobs take the last axle in the span as the front one and treat the others as rear, so the
 * order of the axles matters.
 */
#include "forklift/physics_profile.h"

#include "engine/physics/rigid_body.h"

namespace hn {

void WheelColliderApplier::ApplyProfile(const PhysicsProfile* profile, RigidBody* body,
                                        std::span<const AxleInfo> axles) {
  // The body is required even when the profile does not override it. Without axles nothing is
  // changed, the body included.
  if (!profile || !body || axles.empty()) return;
  if (profile->overrideRigidbody) {
    body->centerOfMass = profile->centerOfMass;
    body->linearDamping = profile->drag;
    body->angularDamping = profile->angularDrag;
    body->maxAngularVelocity = profile->maxAngularVelocity;
  }
  for (const AxleInfo& axle : axles) {
    // Compares addresses, so the loop must go by reference; a copy of the axle would never match.
    // A lone axle counts as front.
    const bool isFront = &axle == &axles.back();
    ApplyToWheel(*profile, axle.leftWheelCollider, isFront);
    ApplyToWheel(*profile, axle.rightWheelCollider, isFront);
  }
}

void WheelColliderApplier::ApplyToWheel(const PhysicsProfile& profile, WheelCollider* wheel, bool isFront) {
  if (!wheel) return;
  const PhysicsProfile::SuspensionSettings& suspension = isFront ? profile.frontSuspension : profile.rearSuspension;
  wheel->forwardStiffness = isFront ? profile.frontForwardStiffness : profile.rearForwardStiffness;
  wheel->sidewaysStiffness = isFront ? profile.frontSidewaysStiffness : profile.rearSidewaysStiffness;
  wheel->suspensionSpring = {suspension.spring, suspension.damper, Clamp01(suspension.targetPosition)};
  wheel->suspensionDistance = suspension.suspensionDistance;
  wheel->forceAppPointDistance = isFront ? profile.forceAppPointDistanceFront : profile.forceAppPointDistanceRear;
}

void WheelColliderApplier::ApplyBrakeBias(const PhysicsProfile* profile, std::span<const AxleInfo> axles,
                                          float totalBrakeTorque) {
  if (!profile) return;
  for (const AxleInfo& axle : axles) {
    // With a bias of 0.6 and a torque of 1000, each front wheel gets 600 and each rear wheel 400.
    // The bias belongs in 0..1, as beyond it one share turns negative.
    const float share = &axle == &axles.back() ? profile->brakeBiasFront : 1 - profile->brakeBiasFront;
    for (WheelCollider* wheel : {axle.leftWheelCollider.Get(), axle.rightWheelCollider.Get()}) {
      if (wheel) wheel->brakeTorque = totalBrakeTorque * share;
    }
  }
}

}  // namespace hn
