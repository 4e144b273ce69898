/*
 * Runs the physics step between the scene and Bullet. Step first takes over what changed in the
 * scene, then advances the world in substeps, poses the objects and finally sends the contact and
 * trigger events. Components that come or go only alter the lists and flags here, and FollowScene
 * acts on them: it assigns pieces to bodies, then rebuilds the linkages if they are out of date.
 * Linkages refer to bodies, hinges and wheels, so they are cleared whenever one of those is
 * removed.
 */
#include "engine/physics/simulation/simulation.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/physics/simulation/hinge.h"
#include "engine/physics/simulation/joint_chain.h"
#include "engine/physics/simulation/vehicle.h"
#include "engine/scene/application.h"

namespace hn::sim {
namespace {

static_assert(kSubsteps * kSubstep == kFixedStep);

constexpr int kSolverIterations = 30;
/// Surfaces closer than this touch.
constexpr float kTouching = 0.005f;

// A body's contacts count for its root, so a jointed assembly meets others as one object. A static
// collision object carries its Piece as user pointer, set in Piece::Follow.
Object& ContactOwner(const btCollisionObject& object) {
  const Body* body = Body::Of(object);
  return body ? body->Root().Owner() : static_cast<const Piece*>(object.getUserPointer())->ContactOwner();
}

Meetings::Party TriggerParty(const Piece& piece) {
  return {piece.Source().Owner(), piece.GetBody() ? &piece.GetBody()->Owner() : nullptr};
}

// Bullet's own pools take 4 MB, for thousands of touching pairs. What does not fit these goes to the heap.
btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
  return info;
}

}  // namespace

Simulation::Simulation() : _configuration(SmallPools()) {
  _world.getSolverInfo().m_numIterations = kSolverIterations;
  _world.getSolverInfo().m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
  // Saves refreshing every static piece in each substep; Piece::Follow updates the bounds of those
  // that move.
  _world.setForceUpdateAllAabbs(false);
}

Simulation& Simulation::Get() { return *App().Get<Physics>()._simulation; }

void Simulation::Add(Collider& collider) { _pieces.push_back(std::make_unique<Piece>(collider, _world)); }

void Simulation::Remove(Collider& collider) {
  std::erase_if(_pieces, [&](const auto& piece) { return &piece->Source() == &collider; });
}

void Simulation::Add(RigidBody& body) {
  // Inserting before the first body inside the new one keeps parents ahead of their children.
  // Adding an axle to [truck, wheel], where the wheel hangs below the axle, gives [truck, axle,
  // wheel].
  const auto firstChild =
      std::ranges::find_if(_bodies, [&](const auto& other) { return other->Owner().IsInside(body.Owner()); });
  _bodies.insert(firstChild, std::make_unique<Body>(body, _world));
  // A new body may claim pieces that were static or belonged to a body higher up, so all of them
  // look for their body again.
  _bodiesChanged = true;
  _linked = false;
}

void Simulation::Remove(RigidBody& body) {
  const auto found = std::ranges::find_if(_bodies, [&](const auto& own) { return &own->Owner() == &body.Owner(); });
  if (found == _bodies.end()) return;
  // Linkages hold references to bodies and must be gone before the body is.
  Unlink();
  _bodies.erase(found);
}

void Simulation::Add(HingeJoint& hinge) {
  _hinges.push_back(&hinge);
  _linked = false;
}

void Simulation::Remove(HingeJoint& hinge) {
  std::erase(_hinges, &hinge);
  Unlink();
}

void Simulation::Add(WheelCollider& wheel) {
  _wheels.push_back(&wheel);
  _linked = false;
}

void Simulation::Remove(WheelCollider& wheel) {
  std::erase(_wheels, &wheel);
  Unlink();
}

void Simulation::Unlink() {
  _linkages.clear();
  _linked = false;
}

void Simulation::Link() {
  _linkages.clear();
  _linked = true;
  for (const auto& body : _bodies) {
    // Roles start afresh here because the linkages set them: Vehicle adds its flag to whatever
    // role it finds.
    body->SetRole({});
    const auto joints = JointChain::JointsOf(*body);
    if (!joints.empty()) _linkages.push_back(std::make_unique<JointChain>(_world, *body, joints));
  }
  for (HingeJoint* hinge : _hinges) _linkages.push_back(std::make_unique<Hinge>(_world, *hinge));
  for (const auto& chassis : _bodies) {
    std::vector<WheelCollider*> wheels = _wheels;
    // A wheel belongs to the nearest body above it, so no two vehicles share one.
    std::erase_if(wheels, [&](WheelCollider* wheel) { return Body::Above(&wheel->Owner()) != chassis.get(); });
    if (wheels.empty()) continue;
    std::vector<Body*> parts;
    for (const auto& body : _bodies) {
      // Bodies jointed to the chassis weigh on its springs too, so they are counted as parts.
      if (&body->Root() == chassis.get()) parts.push_back(body.get());
    }
    _linkages.push_back(std::make_unique<Vehicle>(_world, *chassis, std::move(parts), wheels));
  }
}

void Simulation::StartStep() {
  Blend(1.0f);
  for (const auto& body : _bodies) body->StartStep();
}

void Simulation::Blend(float blend) {
  for (const auto& body : _bodies) body->AdoptPose(/*blended=*/false);
  Show(blend);
}

void Simulation::Show(float blend) {
  for (const auto& linkage : _linkages) linkage->Show(blend);
  for (const auto& body : _bodies) body->Show(blend);
  // A loop of its own, since showing one object can still move those below it.
  for (const auto& body : _bodies) body->Remember();
}

void Simulation::FollowScene() {
  for (const auto& body : _bodies) body->AdoptPose(/*blended=*/true);
  const bool bodiesChanged = std::exchange(_bodiesChanged, false);
  for (const auto& piece : _pieces) {
    if (!bodiesChanged && !piece->IsStale()) continue;
    const Object& object = piece->Source().Owner();
    // The search up the tree is skipped for a piece that is still inside its body's object, as
    // long as no body was added.
    if (bodiesChanged || !piece->GetBody() || !object.IsInside(piece->GetBody()->Owner())) {
      // Joining the same body again would throw the shape away for nothing.
      if (Body* body = Body::Above(&object); body != piece->GetBody()) piece->Join(body);
    }
    piece->Follow();
  }
  // By now every piece has its body, and the roles are set before the bodies adopt their settings.
  if (!_linked) Link();
  for (const auto& body : _bodies) body->AdoptSettings();
}

void Simulation::Step() {
  FollowScene();
  for (int substep = 1; substep <= kSubsteps && !_bodies.empty(); ++substep) {
    // The fraction of the step reached at the end of this substep: 0.5, then 1.
    for (const auto& body : _bodies) body->BeforeSubstep(static_cast<float>(substep) / kSubsteps);
    for (const auto& linkage : _linkages) linkage->BeforeSubstep();
    // With 0 as the maximum of substeps, Bullet advances by exactly this time and does not
    // interpolate. It clears the applied forces afterwards, so the linkages must push anew before
    // each call.
    _world.stepSimulation(kSubstep, 0);
    NoteContacts();
  }
  for (const auto& body : _bodies) body->FinishStep();
  for (const auto& linkage : _linkages) linkage->FinishStep();
  NoteOverlaps();
  Show(1.0f);
  // Events go out last, so that listeners find the objects in their final poses for the step.
  _contacts.Report();
  _triggers.Report();
}

void Simulation::NoteContacts() {
  for (int i = 0; i < _dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *_dispatcher.getManifoldByIndexInternal(i);
    const btManifoldPoint* touch = nullptr;
    float impulse = 0;
    for (int j = 0; j < manifold.getNumContacts(); ++j) {
      const btManifoldPoint& point = manifold.getContactPoint(j);
      impulse += point.getAppliedImpulse();
      // Bullet keeps points that are slightly apart. A gap of 0.003 counts as touching and 0.01
      // does not, but the impulse is summed over all points. The last touching point stands for
      // the whole manifold.
      if (point.getDistance() < kTouching) touch = &point;
    }
    if (!touch) continue;
    _contacts.Note({ContactOwner(*manifold.getBody0())}, {ContactOwner(*manifold.getBody1())},
                   FromBullet(touch->getPositionWorldOnB()), FromBullet(touch->m_normalWorldOnB), impulse);
  }
}

void Simulation::NoteOverlaps() {
  for (const auto& sensor : _pieces) {
    if (sensor->IsSolid()) continue;
    // Only pieces of bodies are tested against a sensor, so two static pieces never meet.
    for (const auto& body : _bodies) {
      if (!body->GetBounds().Overlaps(sensor->GetBounds())) continue;
      // Parts of the same jointed assembly do not set off each other's sensors.
      if (sensor->GetBody() && &sensor->GetBody()->Root() == &body->Root()) continue;
      for (const Piece* other : body->Pieces()) {
        if (sensor->Overlaps(*other)) NoteOverlap(*sensor, *other);
      }
    }
  }
}

// One trigger is enough to make the overlap a trigger event. Any other sensor reports a contact
// with solid pieces only, at its own position, with an upward normal and no impulse. Two triggers
// on different bodies are noted in both orders, which Meetings merges into one.
void Simulation::NoteOverlap(const Piece& sensor, const Piece& other) {
  if (sensor.Source().Kind() == ColliderKind::Trigger || other.Source().Kind() == ColliderKind::Trigger) {
    _triggers.Note(TriggerParty(sensor), TriggerParty(other));
  } else if (other.IsSolid()) {
    _contacts.Note({sensor.ContactOwner()}, {other.ContactOwner()}, sensor.Placed().position, kUp);
  }
}

}  // namespace hn::sim
