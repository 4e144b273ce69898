#pragma once

#include "engine/physics/hinge_joint.h"
#include "engine/scene/object.h"
#include "forklift/rules/drive_rules.h"

namespace hn {

class IForkliftControls;

/// Reads the steering from whichever control is in use, and turns the wheel in the cab with it.
class ForkliftSteering {
public:
  /// Carries the steering hinge. Optional.
  Handle<Object> SteeringWheel;
  /// Turns about its z axis. `SteeringWheel` serves when it is not set.
  Handle<Object> _steeringWheelVisual;
  /// How far the wheel in the cab turns at full lock, in degrees.
  float _wheelMaxTurnDeg = 450;

  void Create();
  /// One physics step. Gives the steering input: -1 is full left, 1 full right.
  float Step(const IForkliftControls& controls, float dt);

  void UpdateSteeringSensitivity(float angle) { _wheelMaxTurnDeg = angle; }
  /// Runs the hinge's motor until the next step.
  void SetSteerMotorVel(float vel);

private:
  float GetSteerInput01(const IForkliftControls& controls, float dt);

  ButtonSteering _buttons;
  float _wheelReturnSpeed = 2;
  float _wheelZDeg = 0;
  Quat _wheelBaseLocalRot = kNoRotation;
  Handle<HingeJoint> _steeringHinge;
  HingeJoint::Motor _steerMotor;
};

}  // namespace hn
