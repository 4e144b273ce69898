/*
 * Turns collider shapes into corner points, scales them, and answers overlap and ray queries on
 * them. The corner points feed the bounds here and are also what Bullet's hulls are built from. A
 * ray is first moved into the target's own space, then either cut against planes (box and wedge)
 * or handed to Bullet together with a convex shape made for that one call. Hits come back as a
 * distance along the ray and a world-space normal.
 */
#include "engine/physics/shape.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <numbers>

#include "engine/physics/simulation/bullet_math.h"

namespace hn {
namespace {

using namespace sim;

// Joins several lambdas into one visitor for `std::visit`. A lambda that names the exact shape
// wins over the `auto` one, so the `auto` case gets just the shapes not listed beside it.
template <class... Cases>
struct Match : Cases... {
  using Cases::operator()...;
};
template <class... Cases>
Match(Cases...) -> Match<Cases...>;

// The octagon lies around the circle, not inside it, so the hull holds the whole round shape. With
// radius 0.5 the corners sit at 0.5 / cos(22.5°) = 0.541, the first at 22.5°, which puts flat
// sides exactly at x and z = ±0.5.
std::vector<Vec3> Prism(float radius, float height) {
  constexpr int kSides = 8;
  constexpr float kHalfSide = std::numbers::pi_v<float> / kSides;
  const float reach = radius / std::cos(kHalfSide);
  std::vector<Vec3> corners;
  for (int side = 0; side < kSides; ++side) {
    const float angle = static_cast<float>(2 * side + 1) * kHalfSide;
    for (float y : {-height / 2, height / 2}) corners.emplace_back(reach * std::cos(angle), y, reach * std::sin(angle));
  }
  return corners;
}

std::vector<Vec3> BoxCorners(Vec3 size, bool wedge) {
  std::vector<Vec3> corners;
  for (float x : {-0.5f, 0.5f}) {
    for (float y : {-0.5f, 0.5f}) {
      for (float z : {-0.5f, 0.5f}) {
        // A wedge drops the two corners that are both high and at -z, which leaves six.
        if (!wedge || y < 0 || z > 0) corners.push_back(size * Vec3(x, y, z));
      }
    }
  }
  return corners;
}

// Cylinders and capsules share the `auto` case; a capsule's height already includes its caps, so
// the prism covers them.
std::vector<Vec3> LocalCorners(const ColliderShape& shape) {
  return std::visit(
      Match{[](const BoxShape& s) { return BoxCorners(s.size, false); },
            [](const WedgeShape& s) { return BoxCorners(s.size, true); },
            [](const SphereShape& s) { return Prism(s.radius, 2 * s.radius); },
            [](const ConvexShape& s) { return s.points; }, [](const auto& s) { return Prism(s.radius, s.height); }},
      shape);
}

/// Cuts a ray down to the part that lies behind every plane it is given.
class RayClipper {
public:
  RayClipper(Vec3 origin, Vec3 direction, float length) : _origin(origin), _direction(direction), _leave(length) {}

  // The solid side is where dot(normal, point) <= offset. Planes the ray heads into push the entry
  // later, planes it heads out of pull the exit nearer. For a box of size 2 and a ray from x = -5
  // along +x, the -x side gives entry 4 and the +x side gives exit 6.
  void Clip(Vec3 normal, float offset) {
    const float height = glm::dot(normal, _origin) - offset;
    const float climb = glm::dot(normal, _direction);
    if (climb == 0.0f) {
      // A ray parallel to the plane and outside it can never get in; an exit of -1 makes `Entry`
      // fail whatever the other planes say.
      if (height > 0.0f) _leave = -1.0f;
    } else if (climb > 0.0f) {
      _leave = std::min(_leave, -height / climb);
    } else if (-height / climb > _entry.distance) {
      _entry = {-height / climb, normal};
    }
  }

  void ClipToBox(Vec3 size) {
    for (int axis = 0; axis < 3; ++axis) {
      Vec3 normal(0.0f);
      normal[axis] = 1.0f;
      Clip(normal, size[axis] / 2);
      Clip(-normal, size[axis] / 2);
    }
  }

  // From inside the shape each plane ahead lets the ray out and each plane behind gives a negative
  // distance, so the entry stays below zero and counts as no hit.
  std::optional<ShapeHit> Entry() const {
    if (_entry.distance < 0.0f || _entry.distance > _leave) return std::nullopt;
    return _entry;
  }

private:
  Vec3 _origin;
  Vec3 _direction;
  float _leave;
  ShapeHit _entry{-1.0f};
};

// Expects the ray in the shape's own space, hence the identity transform for the target. Bullet
// reports a fraction of the ray: 0.25 of an 8 m ray is 2 m.
std::optional<ShapeHit> SweepPoint(const ColliderShape& shape, Vec3 origin, Vec3 direction, float length) {
  const auto convex = MakeBulletShape(shape);
  const btTransform from(btQuaternion::getIdentity(), ToBullet(origin));
  const btTransform to(btQuaternion::getIdentity(), ToBullet(origin + direction * length));
  btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
  btCollisionObject object;
  btCollisionWorld::rayTestSingle(from, to, &object, convex.get(), btTransform::getIdentity(), result);
  if (!result.hasHit()) return std::nullopt;
  return ShapeHit{result.m_closestHitFraction * length, FromBullet(result.m_hitNormalWorld)};
}

}  // namespace

std::vector<Vec3> PlacedShape::Corners() const {
  std::vector<Vec3> corners = LocalCorners(shape);
  // A turned prism would have larger bounds than the upright one, so a sphere's corners ignore the
  // rotation and its bounds stay the same size as it rolls.
  const Quat turn = std::holds_alternative<SphereShape>(shape) ? kNoRotation : rotation;
  for (Vec3& corner : corners) corner = position + turn * corner;
  return corners;
}

Bounds PlacedShape::GetBounds() const {
  Bounds bounds;
  for (Vec3 corner : Corners()) bounds.Add(corner);
  return bounds;
}

// Sizes, radii and heights use the magnitude of the scale, while convex points keep its sign and
// so can be mirrored. A scale of (2, 3, -1) takes a sphere's radius from 0.5 to 1.5, and a
// cylinder's from 0.5 to 1.
ColliderShape Scaled(const ColliderShape& shape, Vec3 scale) {
  const Vec3 factor = glm::abs(scale);
  const float across = std::max(factor.x, factor.z);
  ColliderShape scaled = shape;
  std::visit(Match{[&](BoxShape& s) { s.size *= factor; }, [&](WedgeShape& s) { s.size *= factor; },
                   [&](SphereShape& s) { s.radius *= std::max(across, factor.y); },
                   [&](ConvexShape& s) {
                     for (Vec3& point : s.points) point *= scale;
                   },
                   [&](auto& s) {
                     s.radius *= across;
                     s.height *= factor.y;
                   }},
             scaled);
  return scaled;
}

bool Overlap(const PlacedShape& a, const PlacedShape& b) {
  return sim::Overlap(*MakeBulletShape(a.shape), ToBullet(a.position, a.rotation), *MakeBulletShape(b.shape),
                      ToBullet(b.position, b.rotation));
}

std::optional<ShapeHit> Raycast(const PlacedShape& target, Vec3 origin, Vec3 direction, float maxDistance) {
  // The conjugate is the inverse only for a rotation of unit length.
  const Quat toLocal = glm::conjugate(target.rotation);
  origin = toLocal * (origin - target.position);
  direction = toLocal * direction;

  // Whatever is driven on is cut exactly: an iterative sweep against a large floor makes the wheels jitter.
  std::optional<ShapeHit> hit;
  RayClipper clipper(origin, direction, maxDistance);
  if (const auto* box = std::get_if<BoxShape>(&target.shape)) {
    clipper.ClipToBox(box->size);
    hit = clipper.Entry();
  } else if (const auto* wedge = std::get_if<WedgeShape>(&target.shape)) {
    clipper.ClipToBox(wedge->size);
    // The slope passes through the centre, so its offset is 0. For size (1, 1, 2) the normal
    // points along (0, 2, -1), and both the top edge (y 0.5, z 1) and the bottom edge (y -0.5, z
    // -1) give 0.
    clipper.Clip(glm::normalize(Vec3(0.0f, wedge->size.z, -wedge->size.y)), 0.0f);
    hit = clipper.Entry();
  } else {
    hit = SweepPoint(target.shape, origin, direction, maxDistance);
  }
  // The distance needs no such change, because moving and turning the ray keeps its length.
  if (hit) hit->normal = target.rotation * hit->normal;
  return hit;
}

}  // namespace hn
