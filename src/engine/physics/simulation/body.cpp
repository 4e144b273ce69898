/*
 * Carries poses both ways between a scene object and its Bullet body. Poses set by game code are
 * adopted before a step, sub-steps drive the solver, and the finished pose goes into a trail from
 * which a blended one is shown. Bullet's transform sits at the centre of mass and the object's at
 * its own origin; `_center` is the offset between them. `_readBack` and `_revision` tell the
 * body's own writes to the object from moves made by others.
 */
#include "engine/physics/simulation/body.h"

#include <algorithm>

#include "engine/physics/physics.h"

namespace hn::sim {
namespace {

// Used for both of Bullet's sleeping thresholds, so it is in m/s for movement and in rad/s for
// turning.
constexpr float kRestingSpeed = 0.05f;

/// Bullet's damping is the share lost after a whole second.
float BulletDamping(float rate) { return 1.0f - std::exp(-rate); }

}  // namespace

// The body is not in the world yet; the first `AdoptSettings` builds and adds it, as `_misshapen`
// starts true. The gravity flag stops the world from overwriting the body's own gravity when it is
// added.
Body::Body(RigidBody& source, btDiscreteDynamicsWorld& world) : _source(source), _world(world) {
  _source._state = this;
  _stepStart = _written = _readBack = _trail.previous = _trail.current = Pose::Of(Owner().World());
  _revision = Owner().PoseRevision();
  SetFrame(_trail.current);
  _body.setUserPointer(this);
  _body.setFlags(_body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  _body.setSleepingThresholds(kRestingSpeed, kRestingSpeed);
  _body.setFriction(source.friction);
  _body.setRestitution(source.bounciness);
}

// The loop ends only because `Join(nullptr)` takes the piece out of `_pieces`.
Body::~Body() {
  while (!_pieces.empty()) _pieces.back()->Join(nullptr);
  if (_body.isInWorld()) _world.removeRigidBody(&_body);
  _source._state = nullptr;
}

// The search starts at the object itself, and passes over a `RigidBody` that has no running state.
Body* Body::Above(const Object* object) {
  for (; object; object = object->Parent()) {
    const RigidBody* source = object->Get<RigidBody>();
    if (source && source->_state) return source->_state;
  }
  return nullptr;
}

// The user pointer is read as a `Body` for every Bullet rigid body, so each one in the world must
// have been made by this class.
Body* Body::Of(const btCollisionObject& object) {
  return btRigidBody::upcast(&object) ? static_cast<Body*>(object.getUserPointer()) : nullptr;
}

void Body::AddPiece(Piece& piece) {
  _pieces.push_back(&piece);
  _body.activate();
}

void Body::RemovePiece(Piece& piece) {
  std::erase(_pieces, &piece);
  if (piece.IsSolid()) Reshape();
}

// Maps the object's origin, which lies at -`_center` from the centre of mass, into the world. With
// `_center` (0, 1, 0) and an unturned body at y = 5, the object is at y = 4.
btTransform Body::Frame() const {
  btTransform frame = _body.getWorldTransform();
  frame.setOrigin(frame(ToBullet(-_center)));
  return frame;
}

void Body::SetFrame(const Pose& pose) {
  const btTransform atCenter = ToBullet(pose.position + pose.rotation * _center, pose.rotation);
  _body.setCenterOfMassTransform(atCenter);
  // Bullet derives a kinematic body's velocity from the gap between these two transforms, so both
  // are set and a jump adds no speed.
  _body.setInterpolationWorldTransform(atCenter);
}

void Body::AddForce(Vec3 force) {
  _force += force;
  _body.activate();
}

void Body::AdoptPose(bool blended) {
  // Stores the new revision while comparing the old one; if they match, nobody has touched the
  // object since `Remember`.
  if (std::exchange(_revision, Owner().PoseRevision()) == Owner().PoseRevision()) return;
  const Pose pose = Pose::Of(Owner().World());
  if (pose == _readBack) return;
  // What was left alone may be a blended value, and must not become the truth.
  if (pose.position != _readBack.position) _trail.current.position = pose.position;
  if (pose.rotation != _readBack.rotation) _trail.current.rotation = glm::normalize(pose.rotation);
  // Without this, a jump made outside a fixed step would be drawn as a slide from the old place to
  // the new.
  if (!blended) _trail.previous = _trail.current;
  _written = _readBack = pose;
  // A kinematic body is left where it is: `BeforeSubstep` sweeps it to the new pose, which is how
  // it gets a velocity.
  if (!_kinematic) SetFrame(_trail.current);
  _body.activate();
}

void Body::AdoptSettings() {
  const bool heldToWorld = _role.jointed && !_role.base;
  const int mask = _source.isKinematic || heldToWorld ? kDynamicGroup : kDynamicGroup | kStaticGroup;
  // `_misshapen` must be tested first. Until the body has been added to the world it has no
  // broadphase handle to read the mask from.
  if (_misshapen || _kinematic != _source.isKinematic || _wantedCenter != _source.centerOfMass ||
      _body.getBroadphaseHandle()->m_collisionFilterMask != mask) {
    if (_body.isInWorld()) _world.removeRigidBody(&_body);
    Rebuild();
    _world.addRigidBody(&_body, _kinematic ? kStaticGroup : kDynamicGroup, mask);
    // Forced because Bullet's ordinary setter cannot leave `DISABLE_DEACTIVATION`, which an
    // earlier role may have set.
    _body.forceActivationState(ACTIVE_TAG);
    _body.setDeactivationTime(0);
  }
  if (_kinematic || _role.jointed || _role.wheeled) _body.forceActivationState(DISABLE_DEACTIVATION);
  _body.setGravity(btVector3(0, _source.useGravity ? -Physics::kGravity : 0, 0));
  if (_body.isActive()) _body.setDamping(BulletDamping(_source.linearDamping), BulletDamping(_source.angularDamping));
}

void Body::Rebuild() {
  _misshapen = false;
  _kinematic = _source.isKinematic;
  _wantedCenter = _source.centerOfMass;

  std::vector<const Piece*> solids;
  Bounds extent;
  for (const Piece* piece : _pieces) {
    if (!piece->IsSolid()) continue;
    solids.push_back(piece);
    extent.Add(PlacedShape{piece->Placed().shape, piece->Offset().position, piece->Offset().rotation}.GetBounds());
  }
  // With no solid piece, a 1 m cube stands in, so that centre and inertia are still defined.
  if (extent.Empty()) extent = {Vec3(-0.5f), Vec3(0.5f)};
  _center = _wantedCenter ? *_wantedCenter * Owner().World().scale : extent.Center();

  auto compound = std::make_unique<btCompoundShape>();
  _compoundShapes.clear();
  for (const Piece* piece : solids) {
    // Bullet takes the origin of the compound as the centre of mass, so the pieces are shifted by
    // -`_center`.
    compound->addChildShape(ToBullet(piece->Offset().position - _center, piece->Offset().rotation),
                            piece->BulletShape().get());
    _compoundShapes.push_back(piece->BulletShape());
  }
  // The body gets the new compound before the move below destroys the old one.
  _body.setCollisionShape(compound.get());
  _compound = std::move(compound);

  const float mass = _kinematic ? 0.0f : _source.mass;
  btVector3 inertia;
  // A lone sphere gets a true ball's inertia. With 1 kg and radius 0.5 that is 0.1 kg·m², where
  // its bounding box would give 0.167.
  if (!_source.inertiaBox && solids.size() == 1 && std::holds_alternative<SphereShape>(solids[0]->Placed().shape)) {
    solids[0]->BulletShape()->calculateLocalInertia(mass, inertia);
  } else {
    const Vec3 size = _source.inertiaBox.value_or(extent.Size());
    btBoxShape(ToBullet(size * 0.5f)).calculateLocalInertia(mass, inertia);
  }
  _body.setMassProps(mass, inertia);
  _body.setCollisionFlags(_kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : 0);
  // The centre may have moved, so Bullet's transform is worked out again. Resetting `_stepStart`
  // also means that a kinematic body does not sweep during the step in which it is rebuilt.
  SetFrame(_stepStart = _trail.current);
}

void Body::BeforeSubstep(float progress) {
  if (_kinematic) {
    // Bullet takes its velocity from how far it has come since the last sub-step.
    const Pose pose = Blend(_stepStart, _trail.current, progress);
    _body.setWorldTransform(ToBullet(pose.position + pose.rotation * _center, pose.rotation));
    return;
  }
  if (!_body.isActive()) return;
  _body.applyCentralForce(ToBullet(_force));
  const float spin = _body.getAngularVelocity().length();
  if (spin > _source.maxAngularVelocity) {
    // Scaling keeps the spin's axis: with a limit of 25, a spin of 50 is multiplied by 0.5.
    _body.setAngularVelocity(_body.getAngularVelocity() * (_source.maxAngularVelocity / spin));
  }
}

// A kinematic body keeps the pose it adopted; an awake dynamic one takes Bullet's. `_stepStart`
// then becomes the start of the next kinematic sweep.
void Body::FinishStep() {
  _force = Vec3(0.0f);
  if (!_kinematic && _body.isActive()) _trail.current = Pose::Of(Frame());
  _stepStart = _trail.current;
  if (_body.isActive()) PlacePieces();
}

void Body::PlacePieces() {
  _bounds = {};
  for (Piece* piece : _pieces) {
    piece->Place(_trail.current);
    _bounds.Add(piece->GetBounds());
  }
}

void Body::Show(float blend) {
  // A jointed body is posed by its joint, yet `Remember` must still record the result, or
  // `AdoptPose` would take it for a move by game code.
  _justWritten = _role.jointed;
  if (_role.jointed) return;
  const Pose pose = _trail.previous == _trail.current ? _trail.current : _trail.At(blend);
  // A kinematic body goes where its parent takes it; a dynamic one stays where it is.
  const bool carriedOff = !_kinematic && _revision != Owner().PoseRevision();
  if (pose == _written && !carriedOff) return;
  Owner().SetPose(pose.position, pose.rotation);
  _written = pose;
  _justWritten = true;
}

// Reads the pose back instead of keeping the one written, because the trip through the parent's
// transform can round it and `AdoptPose` compares exactly.
void Body::Remember() {
  if (!_justWritten) return;
  _readBack = Pose::Of(Owner().World());
  _revision = Owner().PoseRevision();
}

}  // namespace hn::sim
