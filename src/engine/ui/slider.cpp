/*
 * Turns touches, held keys and nudges into a value from 0 to 1; all go through SetValue, which
 * shows and then announces a value only when clamping leaves it different.
 */
#include "engine/ui/slider.h"

#include <algorithm>

#include "engine/scene/application.h"

namespace hn {
namespace {

constexpr float kNudge = 0.1f;

}  // namespace

void Slider::SetValue(float value) {
  value = Clamp01(value);
  if (value == _value) return;
  _value = value;
  ShowValue();
  onChange(value);
}

void Slider::TouchAt(Vec2 point, Vec2 size, bool /*began*/) {
  const int axis = vertical ? 1 : 0;
  // The point counts from the centre: 50 on a width of 200 gives 0.75.
  if (size[axis] > 0) SetValue(point[axis] / size[axis] + 0.5f);
}

void Slider::HoldByKey(float /*direction*/) { SetValue(std::max(_value, keyStart) + keyRise * Time().delta); }

bool Slider::Nudge(Vec2 direction) {
  const float step = vertical ? direction.y : direction.x;
  SetValue(_value + step * kNudge);
  return step != 0;
}

void Slider::OnEnable() { ShowValue(); }

void Slider::ShowValue() {
  if (filled) filled->fillAmount = _value;
  if (thumb) thumb->anchor[vertical ? 1 : 0] = 2 * _value - 1;
}

}  // namespace hn
