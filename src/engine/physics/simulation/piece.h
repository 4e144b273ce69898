#pragma once

#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <memory>

#include "engine/physics/collider.h"
#include "engine/physics/simulation/pose.h"

namespace hn::sim {

class Body;

/// An enabled collider: a piece of a body, or of the static world.
class Piece {
public:
  Piece(Collider& collider, btCollisionWorld& world) : _collider(collider), _world(world) {}
  ~Piece();
  Piece(const Piece&) = delete;

  Collider& Source() const { return _collider; }
  bool IsSolid() const { return _collider.Kind() == ColliderKind::Solid; }
  Body* GetBody() const { return _body; }
  /// The object that takes part in its contacts.
  Object& ContactOwner() const;

  /// Makes it part of `body`, or static.
  void Join(Body* body);
  /// Whether its object may have moved or changed parent since `Follow`.
  bool IsStale() const { return !_shape || _revision != _collider.Owner().PoseRevision(); }
  /// Takes over the object's pose and scale.
  void Follow();
  /// Moves along with its body.
  void Place(const Pose& bodyPose);

  // Valid once it has followed its object.
  const std::shared_ptr<btConvexShape>& BulletShape() const { return _shape; }
  /// In its body's space, or the world's.
  const Pose& Offset() const { return _offset; }
  const PlacedShape& Placed() const { return _placed; }
  const Bounds& GetBounds() const { return _bounds; }
  bool Overlaps(const Piece& other) const;

private:
  void RemoveStatic();
  void WakeNeighbours() const;

  Collider& _collider;
  btCollisionWorld& _world;
  Body* _body = nullptr;
  std::shared_ptr<btConvexShape> _shape;
  std::unique_ptr<btCollisionObject> _static;
  std::uint32_t _revision = 0;
  Vec3 _scale{0.0f};
  Pose _offset;
  PlacedShape _placed;
  Bounds _bounds;
};

/// Collision filter groups.
inline constexpr int kDynamicGroup = btBroadphaseProxy::DefaultFilter;
inline constexpr int kStaticGroup = btBroadphaseProxy::StaticFilter;

/// Calls `visit` for each static piece and body whose bounds meet `bounds`.
template <class Visit>
void ForEachNear(btCollisionWorld& world, const Bounds& bounds, Visit visit) {
  struct Callback : btBroadphaseAabbCallback {
    explicit Callback(Visit& visit) : visit(visit) {}
    bool process(const btBroadphaseProxy* proxy) override {
      visit(*static_cast<btCollisionObject*>(proxy->m_clientObject));
      return true;
    }
    Visit& visit;
  } callback(visit);
  world.getBroadphase()->aabbTest(ToBullet(bounds.min), ToBullet(bounds.max), callback);
}

}  // namespace hn::sim
