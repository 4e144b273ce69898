/*
 * Works out one torque and one steering angle per physics step and puts them on the wheel
 * colliders. The pedals come first, because they set the speed cap that the later parts of the
 * step compare against. Driven axles get motor torque below the cap, and above it the truck is
 * braked instead.
 */
#include "forklift/forklift_drive.h"

#include <cmath>

#include "engine/physics/rigid_body.h"
#include "forklift/forklift_controls.h"
#include "forklift/forklift_sounds.h"

namespace hn {
namespace {

// A command without a motor torque leaves the wheels with the one they were last given.
void Apply(const AxleCommand& command, const AxleInfo& axle) {
  for (WheelCollider* wheel : {&*axle.leftWheelCollider, &*axle.rightWheelCollider}) {
    wheel->brakeTorque = command.brakeTorque;
    if (command.motorTorque) wheel->motorTorque = *command.motorTorque;
  }
}

}  // namespace

void ForkliftDrive::Step(IForkliftControls& controls, const RigidBody& body, float steer, float dt) {
  const Pedals pedals = {.accelerate = _autoAccelerate || controls.GetControls(CONTROL_FORWARD),
                         .brake = controls.GetControls(CONTROL_BRAKE)};
  const float speed = glm::length(body.Velocity());
  float torque = WorkPedals(controls, pedals, speed, dt);
  // The rear wheels steer, so they point away from the turn.
  float target = -steer * maxSteeringAngle;
  // Decided from the raw target and torque, before the profile's curves scale them.
  const bool poseWheels = WheelModelsAreDue(speed > 0.05f || std::abs(target) > 0.01f || std::abs(torque) > 0.01f);

  if (_physicsProfile) {
    const float speed01 = SpeedFraction(speed, maxSpeedBasedOnInput);
    target *= _physicsProfile->steeringBySpeed.Evaluate(speed01);
    torque *= _physicsProfile->motorTorqueBySpeed.Evaluate(speed01);
  }

  const bool belowCap = speed < maxSpeedBasedOnInput && glm::length(body.AngularVelocity()) < maxSpeedBasedOnInput;
  bool overCap = false;
  for (AxleInfo& axle : axleInfos) {
    WheelCollider& left = *axle.leftWheelCollider;
    if (axle.steering) {
      left.steerAngle = Steering(left.steerAngle, target, controls.GetSteeringWheelControl());
      // The right wheel copies the left, so both wheels of an axle hold the same angle.
      axle.rightWheelCollider->steerAngle = left.steerAngle;
    }
    if (axle.motor && belowCap) Apply(Acceleration(pedals, torque, left.Rpm(), _tuning.decelerationForce), axle);
    // Only noted here, so that braking happens once after the loop, and not at all without a
    // driven axle.
    overCap |= axle.motor && !belowCap;
    if (poseWheels) ApplyLocalPositionToVisuals(axle, dt);
  }
  if (overCap) BrakeToCap();
}

float ForkliftDrive::WorkPedals(IForkliftControls& controls, Pedals pedals, float speed, float dt) {
  _sounds.Rev(pedals.accelerate || pedals.brake ? speed : 0, dt);
  // The accelerator is tested first, so it wins when both pedals are held.
  if (pedals.accelerate) {
    maxSpeedBasedOnInput = SpeedCap(_tuning.maxSpeed, _autoAccelerate ? 1 : controls.GetForwardButtonSpeed());
    _sounds.TurnOffReverseSound();
    return _tuning.maxMotorTorque;
  }
  if (pedals.brake) {
    maxSpeedBasedOnInput = SpeedCap(_tuning.maxSpeed, controls.GetReverseButtonSpeed());
    if (speed > 0) _sounds.Reverse(dt);
    return -_tuning.maxMotorTorque;
  }
  maxSpeedBasedOnInput = _tuning.maxSpeed;
  controls.ZeroButtonSliders();
  _sounds.TurnOffReverseSound();
  return 0;
}

void ForkliftDrive::BrakeToCap() {
  if (_physicsProfile) {
    WheelColliderApplier::ApplyBrakeBias(_physicsProfile.get(), axleInfos, _tuning.decelerationForce);
    return;
  }
  for (const AxleInfo& axle : axleInfos) Apply({.brakeTorque = _tuning.decelerationForce}, axle);
}

bool ForkliftDrive::WheelModelsAreDue(bool busy) {
  // Idle steps count 1, 2, 0, so the models are posed on every third one; a busy step resets the
  // count and poses at once.
  _wheelPoseFrameSkip = busy ? 0 : (_wheelPoseFrameSkip + 1) % 3;
  return _wheelPoseFrameSkip == 0;
}

}  // namespace hn
