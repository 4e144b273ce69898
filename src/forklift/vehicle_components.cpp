/*
 * Sets a body's centre of mass once, if there is a body, and refreshes wheel models every fixed
 * step.
 */
#include "forklift/vehicle_components.h"

#include "engine/physics/rigid_body.h"

namespace hn {

void SetCenterOfMass::OnFirstFrame() {
  if (auto* body = Owner().Get<RigidBody>()) body->centerOfMass = com;
}

void TruckBasic::OnFixedStep() {
  for (const AxleInfo& axle : axleInfos) CopyWheelPoses(axle);
}

}  // namespace hn
