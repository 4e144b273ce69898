/*
 * Keeps the Bullet shape, offset and bounds of one collider in line with its scene object. Join
 * decides whether the piece belongs to a body or to the static world, and Follow then builds what
 * that choice needs. Only a solid piece without a body gets a collision object of its own. Place
 * and Overlaps use the shape, so Follow must have run since the last Join.
 */
#include "engine/physics/simulation/piece.h"

#include "engine/physics/simulation/body.h"

namespace hn::sim {

Piece::~Piece() { Join(nullptr); }

Object& Piece::ContactOwner() const { return _body ? _body->Root().Owner() : _collider.Owner(); }

void Piece::Join(Body* body) {
  // This comes first, while the bounds still tell where the piece was, so that bodies asleep
  // against it notice that it goes.
  if (_shape && IsSolid()) WakeNeighbours();
  RemoveStatic();
  if (_body) _body->RemovePiece(*this);
  _body = body;
  if (_body) _body->AddPiece(*this);
  // Having no shape makes the piece stale, which forces a full rebuild in the next Follow.
  _shape.reset();
}

void Piece::Follow() {
  const Object& object = _collider.Owner();
  _revision = object.PoseRevision();
  const Transform frame = _body ? Relative(object, _body->Owner()) : object.World();
  const Pose offset{frame.Apply(_collider.center), frame.rotation * _collider.rotation};
  const bool reshaped = !_shape || frame.scale != _scale;
  if (!reshaped && offset == _offset) return;

  // Wakes what rested on the old place; the call at the end wakes what is near the new one.
  if (_static) WakeNeighbours();
  _offset = offset;
  if (reshaped) {
    // The collision object holds a bare pointer to the shape, so it goes before the shape is
    // replaced.
    RemoveStatic();
    _scale = frame.scale;
    _placed.shape = _collider.Placed().shape;
    _shape = MakeBulletShape(_placed.shape);
  }
  Place(_body ? _body->TruePose() : Pose{});
  if (!IsSolid()) return;
  if (_body) return _body->Reshape();

  if (_static) {
    _static->setWorldTransform(_offset.ToBullet());
    // The world refreshes only the bounds of active objects, and this one is put to sleep for
    // good.
    _world.updateSingleAabb(_static.get());
  } else {
    _static = std::make_unique<btCollisionObject>();
    _static->setCollisionShape(_shape.get());
    _static->setWorldTransform(_offset.ToBullet());
    _static->setFriction(_collider.friction);
    _static->setRestitution(_collider.bounciness);
    _static->setActivationState(ISLAND_SLEEPING);
    _static->setUserPointer(this);
    _world.addCollisionObject(_static.get(), kStaticGroup, kDynamicGroup);
  }
  WakeNeighbours();
}

void Piece::Place(const Pose& bodyPose) {
  _placed.position = bodyPose.position + bodyPose.rotation * _offset.position;
  _placed.rotation = bodyPose.rotation * _offset.rotation;
  btVector3 min, max;
  _shape->getAabb(ToBullet(_placed.position, _placed.rotation), min, max);
  _bounds = {FromBullet(min), FromBullet(max)};
}

bool Piece::Overlaps(const Piece& other) const {
  return _bounds.Overlaps(other._bounds) &&
         Overlap(*_shape, ToBullet(_placed.position, _placed.rotation), *other._shape,
                 ToBullet(other._placed.position, other._placed.rotation));
}

void Piece::RemoveStatic() {
  if (_static) _world.removeCollisionObject(_static.get());
  _static.reset();
}

void Piece::WakeNeighbours() const {
  ForEachNear(_world, _bounds, [](btCollisionObject& object) { object.activate(); });
}

}  // namespace hn::sim
