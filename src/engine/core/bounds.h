/*
 * Grows an axis-aligned box from points or other boxes, then answers overlap, centre and size
 * queries or gives the box around a transformed copy. Center and Size carry no meaning until
 * something has been added.
 */
#pragma once

#include <limits>

#include "engine/core/math.h"

namespace hn {

/// An axis-aligned box. It starts empty and grows.
struct Bounds {
  // The corners start inverted, so the first Add replaces both and adding an empty box changes
  // nothing.
  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{std::numeric_limits<float>::lowest()};

  bool Empty() const { return min.x > max.x; }
  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }
  bool Overlaps(const Bounds& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.z <= other.max.z && other.min.z <= max.z &&
           min.y <= other.max.y && other.min.y <= max.y;
  }

  void Add(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  void Add(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
  }

  /// The box around this one after an affine transform.
  Bounds Transformed(const Mat4& transform) const {
    // The size of an empty box overflows to minus infinity, which would spoil the arithmetic
    // below.
    if (Empty()) return {};
    const Vec3 center(transform * Vec4(Center(), 1));
    Vec3 half(0);
    // Sums the absolute reach of each box axis: a half size of 2 along x, turned 90 degrees about
    // y, becomes 2 along z.
    for (int axis = 0; axis < 3; ++axis) half += glm::abs(Vec3(transform[axis])) * (Size()[axis] * 0.5f);
    return {center - half, center + half};
  }
};

}  // namespace hn
