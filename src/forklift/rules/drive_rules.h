#pragma once

#include <optional>
#include <vector>

namespace hn {

/// A curve through keys with flat tangents; level before the first key and after the last.
struct ResponseCurve {
  struct Key {
    float time = 0;
    float value = 0;
  };
  std::vector<Key> keys;  ///< By rising time.

  float Evaluate(float time) const;
};

struct Pedals {
  bool accelerate = false;
  bool brake = false;  ///< Also the reverse gear.
};

/// What one driven axle does in this step.
struct AxleCommand {
  std::optional<float> motorTorque;  ///< Empty: the motors keep their torque.
  float brakeTorque = 0;
};

/// The torque rule: a pedal against the direction of travel brakes, and drives once the wheels stand.
AxleCommand Acceleration(Pedals pedals, float axleTorque, float rpm, float decelerationForce);

/// Top speed for a pedal amount; the lightest touch still creeps.
float SpeedCap(float maxSpeed, float pedalAmount);

/// Speed as a share of the cap, 0..1.
float SpeedFraction(float speed, float cap);

/// The steered wheels' angle one step nearer to `target`. They centre faster than they turn in.
float Steering(float angle, float target, bool wheelMode);

/// The engine's pitch one step nearer to what it is at `speed`; pass 0 to idle.
float EnginePitch(float pitch, float speed, float dt);

/// Turns the two steering buttons into an axis that reaches full lock in 0.1 s and lets go at once.
struct ButtonSteering {
  float currentLeft = 0;
  float currentRight = 0;

  float Step(bool left, bool right, float dt);
};

}  // namespace hn
