/*
 * Translates collider shapes into Bullet convex shapes and tests two such shapes for overlap. Both
 * depend on Bullet's margin, the skin it adds around a shape's core.
 */
#include "engine/physics/simulation/bullet_math.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>

namespace hn::sim {
namespace {

/// Bullet's default of 4 cm would round the tines away.
constexpr float kMargin = 0.004f;

}  // namespace

// Spheres and capsules return before the margin is set, since Bullet treats their radius as the
// margin.
std::unique_ptr<btConvexShape> MakeBulletShape(const ColliderShape& shape) {
  if (const auto* sphere = std::get_if<SphereShape>(&shape)) return std::make_unique<btSphereShape>(sphere->radius);
  if (const auto* capsule = std::get_if<CapsuleShape>(&shape)) {
    // Bullet's height leaves out the caps: height 2 with radius 0.5 becomes 1. A capsule shorter
    // than its caps becomes a sphere.
    return std::make_unique<btCapsuleShape>(capsule->radius, std::max(capsule->height - 2 * capsule->radius, 0.0f));
  }
  std::unique_ptr<btConvexShape> made;
  if (const auto* box = std::get_if<BoxShape>(&shape)) {
    made = std::make_unique<btBoxShape>(ToBullet(box->size * 0.5f));
  } else if (const auto* cylinder = std::get_if<CylinderShape>(&shape)) {
    made = std::make_unique<btCylinderShape>(btVector3(cylinder->radius, cylinder->height / 2, cylinder->radius));
  } else {
    auto hull = std::make_unique<btConvexHullShape>();
    // Set before the points go in, because `addPoint` updates cached bounds that include the
    // margin.
    hull->setMargin(kMargin);
    for (Vec3 corner : PlacedShape{shape}.Corners()) hull->addPoint(ToBullet(corner));
    made = std::move(hull);
  }
  made->setMargin(kMargin);
  return made;
}

// `Distance` returns false when the cores themselves intersect. Two spheres of radius 0.5 with
// centres 0.9 apart have point cores, and 0.9 <= 0.5 + 0.5 makes them overlap.
bool Overlap(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b, const btTransform& poseB) {
  btGjkEpaSolver2::sResults result;
  if (!btGjkEpaSolver2::Distance(&a, poseA, &b, poseB, btVector3(1, 0, 0), result)) return true;
  // The distance is between the shapes' cores; a round shape is all margin.
  return result.distance <= a.getMargin() + b.getMargin();
}

}  // namespace hn::sim
