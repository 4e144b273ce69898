/*
 * Turns pedals, speed and steering input into numbers for a vehicle. The free functions hold no
 * state, so a caller passes the last angle or pitch back in to move it on. Only the button
 * steering remembers its ramps between calls.
 */
#include "forklift/rules/drive_rules.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace hn {

float ResponseCurve::Evaluate(float time) const {
  if (keys.empty()) return 1;
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  const Key& previous = *(next - 1);
  // The next key's time is strictly above `time`, so the divisor is positive even with duplicate
  // keys.
  return std::lerp(previous.value, next->value, SmoothStep((time - previous.time) / (next->time - previous.time)));
}

AxleCommand Acceleration(Pedals pedals, float axleTorque, float rpm, float decelerationForce) {
  const AxleCommand braking = {.motorTorque = std::nullopt, .brakeTorque = decelerationForce};
  if (axleTorque == 0) return braking;

  AxleCommand command = braking;
  if (pedals.accelerate && rpm >= 0) command = {axleTorque, 0};
  if (pedals.brake) {
    if (rpm > 0) {
      // Only the brake is set, so with both pedals down the axle keeps its motor torque too.
      command.brakeTorque = decelerationForce;
    } else {
      command = {axleTorque, 0};
    }
  }
  return command;
}

float SpeedCap(float maxSpeed, float pedalAmount) { return maxSpeed * std::clamp(pedalAmount, 0.1f, 1.0f); }

float SpeedFraction(float speed, float cap) { return cap > 0.01f ? Clamp01(speed / cap) : 0; }

float Steering(float angle, float target, bool wheelMode) {
  // The rate counts per call, not per second: from 0 towards 30 in wheel mode, the first step
  // gives 9.
  const float rate = (wheelMode ? 0.3f : 0.12f) * (target == 0 ? 1.5f : 1);
  return angle + rate * (target - angle);
}

float EnginePitch(float pitch, float speed, float dt) {
  // Capping the share at 1 makes a step longer than 0.125 s land on the target instead of passing
  // it.
  return pitch + Clamp01(8 * dt) * (std::clamp(1 + speed / 3.5f, 1.0f, 3.0f) - pitch);
}

float ButtonSteering::Step(bool left, bool right, float dt) {
  const auto ramp = [dt](float amount) { return std::min(amount + 10 * dt, 1.0f); };
  currentLeft = left ? ramp(currentLeft) : 0;
  // Left wins when both buttons are held.
  currentRight = right && !left ? ramp(currentRight) : 0;
  return currentRight - currentLeft;
}

}  // namespace hn
