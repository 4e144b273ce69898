#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/physics/rigid_body.h"
#include "engine/physics/simulation/piece.h"

namespace hn::sim {

/// An enabled rigid body: keeps Bullet's body and the scene object in step with each other.
class Body {
public:
  /// What joints and wheels have made of it.
  struct Role {
    bool jointed = false;  ///< A joint poses its object.
    bool wheeled = false;
    Body* base = nullptr;  ///< What the joint holds it to; null for the world.
    bool partOfBase = false;
  };

  Body(RigidBody& source, btDiscreteDynamicsWorld& world);
  ~Body();
  Body(const Body&) = delete;

  /// The nearest one on or above `object`.
  static Body* Above(const Object* object);
  /// Null for a static piece.
  static Body* Of(const btCollisionObject& object);

  Object& Owner() const { return _source.Owner(); }
  btRigidBody& Bullet() { return _body; }
  /// The body that speaks for it in contacts.
  const Body& Root() const { return _role.partOfBase ? _role.base->Root() : *this; }
  const Role& GetRole() const { return _role; }
  void SetRole(const Role& role) { _role = role; }
  bool IsLoose() const { return !_source.isKinematic && !_role.jointed; }

  const std::vector<Piece*>& Pieces() const { return _pieces; }
  void AddPiece(Piece& piece);
  void RemovePiece(Piece& piece);
  void Reshape() { _misshapen = true; }
  /// Around all of its pieces.
  const Bounds& GetBounds() const { return _bounds; }

  /// Of its object, after the last step.
  const Pose& TruePose() const { return _trail.current; }
  /// Of its object, in the middle of a step.
  btTransform Frame() const;
  void AddForce(Vec3 force);

  /// Takes over a pose that game code has given the object. A move made outside a fixed step is not blended.
  void AdoptPose(bool blended);
  void StartStep() { _trail.previous = _trail.current; }
  /// Takes over the component's settings and the pieces' shapes.
  void AdoptSettings();
  /// `progress` is the share of the step that will be done after this sub-step.
  void BeforeSubstep(float progress);
  void FinishStep();

  /// Puts the object between the last two steps. `Remember` must follow once everything above it has been shown.
  void Show(float blend);
  void Remember();

private:
  void Rebuild();
  void SetFrame(const Pose& pose);
  void PlacePieces();

  RigidBody& _source;
  btDiscreteDynamicsWorld& _world;
  std::unique_ptr<btCompoundShape> _compound = std::make_unique<btCompoundShape>();
  std::vector<std::shared_ptr<btConvexShape>> _compoundShapes;  // kept alive until the compound is replaced
  btRigidBody _body{0, nullptr, _compound.get()};
  std::vector<Piece*> _pieces;
  Role _role;
  Bounds _bounds;
  Vec3 _force{0.0f};

  // As Bullet's body was last built.
  bool _misshapen = true;
  bool _kinematic = false;
  std::optional<Vec3> _wantedCenter;
  Vec3 _center{0.0f};

  PoseTrail _trail;
  Pose _stepStart;
  Pose _written;   // last given to the object
  Pose _readBack;  // the same as the object rounds it; any other pose was set by hand
  std::uint32_t _revision = 0;
  bool _justWritten = false;
};

}  // namespace hn::sim
