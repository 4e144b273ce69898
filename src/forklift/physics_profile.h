#pragma once

#include <span>

#include "engine/core/math.h"
#include "forklift/axle_info.h"
#include "forklift/rules/drive_rules.h"

namespace hn {

class RigidBody;

/// How a vehicle handles. The last axle of a list is the front one.
struct PhysicsProfile {
  struct SuspensionSettings {
    float spring = 0;
    float damper = 0;
    float targetPosition = 0;
    float suspensionDistance = 0;

    static constexpr SuspensionSettings DefaultFront() { return {25000, 4500, 0.5f, 0.2f}; }
    static constexpr SuspensionSettings DefaultRear() { return {23000, 4200, 0.5f, 0.2f}; }
  };

  /// Factors on the steering lock and on the motor, by the speed's share of its cap.
  ResponseCurve steeringBySpeed{{{0, 1}, {0.5f, 0.75f}, {1, 0.45f}}};
  ResponseCurve motorTorqueBySpeed{{{0, 1}, {0.7f, 0.8f}, {1, 0.55f}}};
  float frontSidewaysStiffness = 1.25f;
  float rearSidewaysStiffness = 1.15f;
  float frontForwardStiffness = 1.35f;
  float rearForwardStiffness = 1.25f;
  SuspensionSettings frontSuspension = SuspensionSettings::DefaultFront();
  SuspensionSettings rearSuspension = SuspensionSettings::DefaultRear();
  /// The front axle's share of the braking that holds the speed at its cap.
  float brakeBiasFront = 0.6f;
  float forceAppPointDistanceFront = 0;
  float forceAppPointDistanceRear = 0;

  /// Whether the values below replace the body's own.
  bool overrideRigidbody = false;
  Vec3 centerOfMass{0, -0.35f, 0.05f};
  float drag = 0;
  float angularDrag = 0.7f;
  float maxAngularVelocity = 7;
};

/// Puts a profile on a vehicle. Whatever is missing is skipped.
class WheelColliderApplier {
public:
  static void ApplyProfile(const PhysicsProfile* profile, RigidBody* body, std::span<const AxleInfo> axles);
  static void ApplyToWheel(const PhysicsProfile& profile, WheelCollider* wheel, bool isFront);
  static void ApplyBrakeBias(const PhysicsProfile* profile, std::span<const AxleInfo> axles, float totalBrakeTorque);
};

}  // namespace hn
