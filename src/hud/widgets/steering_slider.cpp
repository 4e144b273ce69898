/*
 * Turns touches and keys into a steering value and reports the side when it changes.
 */
#include "hud/widgets/steering_slider.h"

#include <algorithm>
#include <cmath>

namespace hn {

void SteeringSlider::TouchAt(Vec2 point, Vec2 size, bool /*began*/) {
  if (size.x > 0) SetValue(2 * point.x / size.x);
}

void SteeringSlider::OnPress(bool pressed) {
  if (!pressed) SetValue(0);
}

void SteeringSlider::SetValue(float value) {
  _value = std::clamp(value, -1.f, 1.f);
  if (thumb) thumb->anchor.x = _value * travel;
  // On a strip 400 wide, a touch at x = 50 gives 0.25, past the default dead zone, so the side is
  // 1.
  const int side = std::abs(_value) <= deadZone ? 0 : _value < 0 ? -1 : 1;
  if (side == _side) return;
  _side = side;
  onSide(side);
}

}  // namespace hn
