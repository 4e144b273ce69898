/*
 * Turns the player's steering into one number per physics step and lets the cab's wheel ease after
 * it. The caller gets the input at once, while the visible wheel lags behind, so the visual has no
 * effect on the value returned.
 */
#include "forklift/forklift_steering.h"

#include <cmath>

#include "forklift/forklift_controls.h"

namespace hn {
namespace {

float Outside(float deadZone, float value) { return std::abs(value) > deadZone ? value : 0; }

}  // namespace

void ForkliftSteering::Create() {
  // The motor is copied here so that SetSteerMotorVel can start from its original settings. The
  // fallback to SteeringWheel must come before the rest rotation is read, or that rotation would
  // be missing.
  if (SteeringWheel) _steeringHinge = SteeringWheel->Get<HingeJoint>();
  if (_steeringHinge) _steerMotor = _steeringHinge->motor;
  if (!_steeringWheelVisual) _steeringWheelVisual = SteeringWheel;
  if (_steeringWheelVisual) _wheelBaseLocalRot = _steeringWheelVisual->LocalRotation();
}

float ForkliftSteering::Step(const IForkliftControls& controls, float dt) {
  if (_steeringHinge) _steeringHinge->useMotor = false;
  const float steer = GetSteerInput01(controls, dt);
  if (_steeringWheelVisual) {
    // The exponential makes the easing independent of the step length. With a return speed of 2
    // and a step of 0.02 s the wheel covers about 3.9% of the gap, so from centre towards 450
    // degrees it first moves about 17.6.
    _wheelZDeg = Lerp(_wheelZDeg, _wheelMaxTurnDeg * steer, Clamp01(1 - std::exp(-_wheelReturnSpeed * dt)));
    _steeringWheelVisual->SetLocalRotation(_wheelBaseLocalRot * Euler(0, 0, _wheelZDeg));
  }
  return steer;
}

void ForkliftSteering::SetSteerMotorVel(float vel) {
  if (!_steeringHinge) return;
  _steeringHinge->motor = _steerMotor;
  _steeringHinge->motor.targetVelocity = vel;
  _steeringHinge->useMotor = true;
}

// The joystick wins over the on-screen wheel, and the buttons come last. Inputs inside the dead
// zone become 0; those beyond it pass unscaled, so a stick at 0.06 gives 0.06.
float ForkliftSteering::GetSteerInput01(const IForkliftControls& controls, float dt) {
  if (controls.IsUsingJoystickControls()) return Outside(0.05f, controls.GetSteerAction());
  if (controls.GetSteeringWheelControl()) return Outside(0.001f, controls.GetSteeringWheelInput());
  return _buttons.Step(controls.GetControls(CONTROL_LEFT), controls.GetControls(CONTROL_RIGHT), dt);
}

}  // namespace hn
