/*
 * Poses wheel models from their colliders, either by copying the world pose whole or by splitting
 * it between a pivot that rises and steers and a base that rolls.
 */
#include "forklift/axle_info.h"

namespace hn {
namespace {

// One turn a minute is 360 degrees in 60 seconds.
constexpr float kDegreesPerSecondPerRpm = 6;

void CopyPose(const WheelCollider* wheel, Object* mesh) {
  if (wheel && mesh) mesh->SetPose(wheel->WorldPosition(), wheel->WorldRotation());
}

void PosePivotedWheel(const WheelCollider* wheel, Object* pivot, Object* base, float& spinAngle, float dt) {
  if (!wheel || !pivot || !base) return;
  if (const Object* parent = pivot->Parent()) {
    Vec3 position = pivot->LocalPosition();
    // Only the height follows the collider; x and z stay as modelled.
    position.y = parent->InverseTransformPoint(wheel->WorldPosition()).y;
    pivot->SetLocalPosition(position);
  }
  pivot->SetLocalRotation(Euler(0, wheel->steerAngle, 0));
  // The angle is summed from step to step: 100 rpm over 0.02 s adds 12 degrees.
  spinAngle += wheel->Rpm() * kDegreesPerSecondPerRpm * dt;
  base->SetLocalRotation(Euler(spinAngle, 0, 0));
}

}  // namespace

void CopyWheelPoses(const AxleInfo& axle) {
  CopyPose(axle.leftWheelCollider, axle.leftWheelMesh);
  CopyPose(axle.rightWheelCollider, axle.rightWheelMesh);
}

void ApplyLocalPositionToVisuals(AxleInfo& axle, float dt) {
  if (!axle.useCustomRearVisuals) return CopyWheelPoses(axle);
  PosePivotedWheel(axle.leftWheelCollider, axle.leftWheelMesh, axle.leftWheelBase, axle.leftSpinAngle, dt);
  PosePivotedWheel(axle.rightWheelCollider, axle.rightWheelMesh, axle.rightWheelBase, axle.rightSpinAngle, dt);
}

}  // namespace hn
