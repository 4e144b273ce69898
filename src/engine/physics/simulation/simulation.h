#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/physics/hinge_joint.h"
#include "engine/physics/simulation/linkage.h"
#include "engine/physics/simulation/meetings.h"
#include "engine/physics/wheel_collider.h"

namespace hn::sim {

/// Bullet's world and everything that stands in it. Components only register here; what they say is read at the
/// start of the next step, so the order in which they are built and enabled does not matter.
class Simulation {
public:
  Simulation();

  /// The current run's.
  static Simulation& Get();

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Add(RigidBody& body);
  void Remove(RigidBody& body);
  void Add(HingeJoint& hinge);
  void Remove(HingeJoint& hinge);
  void Add(WheelCollider& wheel);
  void Remove(WheelCollider& wheel);
  /// Joints and wheels are put together again before the next step.
  void Unlink();

  const std::vector<std::unique_ptr<Piece>>& Pieces() const { return _pieces; }

  /// Gives the objects their true poses.
  void StartStep();
  void Step();
  /// Gives the objects poses between the last two steps.
  void Blend(float blend);

private:
  void Show(float blend);
  void FollowScene();
  void Link();
  void NoteContacts();
  void NoteOverlaps();
  void NoteOverlap(const Piece& sensor, const Piece& other);

  btDefaultCollisionConfiguration _configuration;
  btCollisionDispatcher _dispatcher{&_configuration};
  btDbvtBroadphase _broadphase;
  btSequentialImpulseConstraintSolver _solver;
  btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, &_solver, &_configuration};

  std::vector<std::unique_ptr<Piece>> _pieces;
  std::vector<std::unique_ptr<Body>> _bodies;  // parents before their children
  std::vector<HingeJoint*> _hinges;
  std::vector<WheelCollider*> _wheels;
  std::vector<std::unique_ptr<Linkage>> _linkages;
  bool _linked = false;
  bool _bodiesChanged = false;

  Meetings _contacts{Meetings::Kind::Contact};
  Meetings _triggers{Meetings::Kind::Trigger};
};

}  // namespace hn::sim
