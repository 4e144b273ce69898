#pragma once

#include <array>

#include "engine/core/math.h"

namespace hn {

inline constexpr int kPaintCount = 25;
inline constexpr int kPaintGroups = 3;

/// One point of the palette atlas for each group of painted meshes.
using PaintPoints = std::array<Vec2, kPaintGroups>;

/// Where a paint points each group. Groups that it leaves alone, and all for an unknown paint, get `base`.
PaintPoints PointsOfPaint(int paint, const PaintPoints& base);

}  // namespace hn
