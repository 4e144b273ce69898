#pragma once

#include "engine/core/math.h"

namespace hn {

/// An upright rectangle; y is up.
struct Box {
  Vec2 min{0};
  Vec2 max{0};

  static Box Around(Vec2 centre, Vec2 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }

  Vec2 Centre() const { return (min + max) * 0.5f; }
  Vec2 Size() const { return max - min; }
  bool Empty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  Box Moved(Vec2 by) const { return {min + by, max + by}; }
  Box Grown(Vec2 by) const { return {min - by, max + by}; }
  Box Intersection(const Box& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  Box Union(const Box& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
};

/// A flat transform: the images of the two axes and of the origin.
struct Affine {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{0};

  Vec2 Apply(Vec2 point) const { return origin + ApplyToDirection(point); }
  Vec2 ApplyToDirection(Vec2 direction) const { return x * direction.x + y * direction.y; }
  /// The upright box around the transformed `box`.
  Box Apply(const Box& box) const {
    const Vec2 size = box.Size();
    return Box::Around(Apply(box.Centre()), glm::abs(x) * size.x + glm::abs(y) * size.y);
  }
  float Determinant() const { return x.x * y.y - x.y * y.x; }
  /// The point that `Apply` takes to `point`; the origin when the transform is scaled to nothing.
  Vec2 Unapply(Vec2 point) const {
    const float determinant = Determinant();
    if (determinant == 0) return Vec2(0);
    const Vec2 p = point - origin;
    return Vec2(p.x * y.y - p.y * y.x, p.y * x.x - p.x * x.y) / determinant;
  }
  Affine operator*(const Affine& inner) const {
    return {ApplyToDirection(inner.x), ApplyToDirection(inner.y), Apply(inner.origin)};
  }
};

/// Points of a rectangle, from (-1, -1) at its bottom left to (1, 1) at its top right. The axis kRight serves as
/// the middle of the right edge.
inline constexpr Vec2 kCentre{0, 0};
inline constexpr Vec2 kLeft{-1, 0};
inline constexpr Vec2 kTop{0, 1};
inline constexpr Vec2 kBottom{0, -1};
inline constexpr Vec2 kTopLeft{-1, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kBottomLeft{-1, -1};
inline constexpr Vec2 kBottomRight{1, -1};

}  // namespace hn
