#include "engine/ui/steering_wheel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/application.h"

namespace hn {
namespace {

/// Near the hub the finger's angle jumps about, so it does not count there. A share of the wheel's width.
constexpr float kHub = 0.08f;
/// Of the input, per second: a short press turns it part of the way, to nudge the truck in line.
constexpr float kKeySpeed = 1.6f;
constexpr float kAtRest = 0.001f;

}  // namespace

void SteeringWheel::TouchAt(Vec2 point, Vec2 size, bool began) {
  const Vec2 last = std::exchange(_lastTouch, point);
  if (began || std::min(glm::length(last), glm::length(point)) < kHub * size.x) return;
  const float clockwise = Degrees(std::atan2(last.y * point.x - last.x * point.y, glm::dot(last, point)));
  SetInput(_input + clockwise / turningRange);
}

void SteeringWheel::HoldByKey(float direction) { _keyDirection += direction; }

void SteeringWheel::OnUpdate() {
  const float key = glm::sign(std::exchange(_keyDirection, 0));
  // Back toward the middle it turns faster, so a correction answers at once.
  if (key != 0) return SetInput(_input + key * kKeySpeed * (key * _input < 0 ? 2 : 1) * Time().delta);
  if (IsHeld() || springBackSpeed <= 0 || _input == 0) return;
  const float input = _input * std::exp(-springBackSpeed * Time().delta);
  SetInput(std::abs(input) < kAtRest ? 0 : input);
}

void SteeringWheel::OnDisable() { SetInput(0); }

void SteeringWheel::SetInput(float input) {
  _input = std::clamp(input, -1.f, 1.f);
  if (rim) rim->SetLocalRotation(AngleAxis(-_input * turningRange, kForward));
}

}  // namespace hn
