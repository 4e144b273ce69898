#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "engine/core/bounds.h"

namespace hn {

// Every shape is centred on its origin. Sizes are full extents in metres.

struct BoxShape {
  Vec3 size{1.0f};
};

struct SphereShape {
  float radius = 0.5f;
};

/// Stands along y.
struct CylinderShape {
  float radius = 0.5f;
  float height = 1.0f;
};

/// Stands along y; the height includes both caps.
struct CapsuleShape {
  float radius = 0.5f;
  float height = 2.0f;
};

/// A ramp: the lower half of a box, rising from nothing at -z to its full height at +z.
struct WedgeShape {
  Vec3 size{1.0f};
};

/// The convex hull of a few points.
struct ConvexShape {
  std::vector<Vec3> points;
};

using ColliderShape = std::variant<BoxShape, SphereShape, CylinderShape, CapsuleShape, WedgeShape, ConvexShape>;

/// A shape at its final size, somewhere in space.
struct PlacedShape {
  ColliderShape shape;
  Vec3 position{0.0f};
  Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};

  /// The corners of a convex hull that holds the shape: exact for flat-sided shapes, an octagonal prism for round ones.
  std::vector<Vec3> Corners() const;
  Bounds GetBounds() const;
};

/// The shape stretched along its own axes. Round shapes stay round and take the largest factor across them.
ColliderShape Scaled(const ColliderShape& shape, Vec3 scale);

/// True when the two shapes share some space.
bool Overlap(const PlacedShape& a, const PlacedShape& b);

/// Where a ray enters a shape.
struct ShapeHit {
  float distance = 0.0f;
  Vec3 normal{0.0f};
};

/// `direction` has length 1. A ray that starts inside the shape does not hit it.
std::optional<ShapeHit> Raycast(const PlacedShape& target, Vec3 origin, Vec3 direction, float maxDistance);

}  // namespace hn
