/*
 * Turns anchors, pivots and margins into a size and centre within the parent, and the display size
 * into a root's scale.
 */
#include "engine/ui/widget.h"

#include <algorithm>

#include "engine/scene/application.h"
#include "engine/ui/ui_system.h"

namespace hn {

Vec2 Widget::SizeIn(Vec2 parentSize) const {
  Vec2 result = stretchX && stretchY ? Vec2(0) : PreferredSize();
  // In a parent 1920 wide, margins of 100 and 20 leave 1800, and CentreIn puts the centre at x =
  // 40. Margins wider than the parent give 0.
  if (stretchX) result.x = parentSize.x - stretchX->low - stretchX->high;
  if (stretchY) result.y = parentSize.y - stretchY->low - stretchY->high;
  return glm::max(result, Vec2(0));
}

Vec2 Widget::CentreIn(Vec2 parentSize) const {
  Vec2 centre = anchor * parentSize * 0.5f;
  if (pivot != kCentre) centre -= pivot * SizeIn(parentSize) * 0.5f;
  if (stretchX) centre.x = (stretchX->low - stretchX->high) / 2;
  if (stretchY) centre.y = (stretchY->low - stretchY->high) / 2;
  return centre + Vec2(Owner().LocalPosition());
}

float UiRoot::PixelsPerUnit() const {
  // At least one pixel, so that Size() never divides by zero.
  const Vec2 scale = Vec2(glm::max(App().display.size, IVec2(1))) / kDesignSize;
  return fit == Fit::kWidth ? scale.x : fit == Fit::kHeight ? scale.y : std::min(scale.x, scale.y);
}

Vec2 UiRoot::Size() const { return Vec2(App().display.size) / PixelsPerUnit(); }

void UiRoot::OnEnable() { Ui().AddRoot(*this); }

void UiRoot::OnDisable() { Ui().RemoveRoot(*this); }

}  // namespace hn
