/*
 * Moves pallets by physics: belts accelerate them from point to point, rollers push them with a
 * constant force. Triggers or contacts keep each list of pallets, and the fixed step acts on it,
 * giving no further push to those that are fast enough. Progress along a belt is stored on the
 * pallet's ConveyorHelper, so several pallets can ride one belt at different points.
 */
#include "levels/props/conveyors.h"

#include <algorithm>

#include "engine/scene/application.h"
#include "levels/delivery/paleta_dolna.h"

namespace hn {
namespace {

// Squared metres, so a point counts as reached within about 0.77 m.
constexpr float kPointReachSquared = 0.6f;

float Squared(Vec3 vector) { return glm::dot(vector, vector); }

Object* PalletOf(const Object& part) {
  const auto* pallet = part.GetInParents<paletaDolna>();
  return pallet ? &pallet->Owner() : nullptr;
}

}  // namespace

void ConveyorBelt::OnFirstFrame() {
  for (const Object* point : Owner().Children()) _movePoints.push_back(point->Position());
}

void ConveyorBelt::OnUpdate() {
  currentScroll = std::fmod(currentScroll + Time().delta * _MaxSpeed * visualSpeedScalar, 1.0f);
  for (MeshRenderer* belt : _beltRenderers) belt->OwnMaterial().mainTextureOffset = {0, currentScroll};
}

void ConveyorBelt::OnTriggerEnter(Object& other) {
  Object* pallet = PalletOf(other);
  if (!pallet) return;
  // What it remembers from another belt, or an earlier ride, would drag it across this one.
  if (auto* helper = pallet->Get<ConveyorHelper>()) helper->_currentPoint = NearestPoint(pallet->Position());
  currentCollisions.emplace_back(pallet);
}

void ConveyorBelt::OnTriggerExit(Object& other) {
  // Takes out one entry only: the pallet stays listed until its last collider has left.
  const auto entry = std::ranges::find(currentCollisions, PalletOf(other), &Handle<Object>::Get);
  if (entry != currentCollisions.end()) currentCollisions.erase(entry);
}

void ConveyorBelt::OnFixedStep() {
  for (auto entry = currentCollisions.begin(); entry != currentCollisions.end(); ++entry) {
    Object* pallet = *entry;
    // Acts on a pallet's first entry only: in A, B, A the third is skipped, or A would be
    // accelerated twice in a step.
    if (!pallet || std::find(currentCollisions.begin(), entry, pallet) != entry) continue;
    RigidBody& body = *pallet->Get<RigidBody>();
    // Both sides are squares: a _MaxSpeed of 4 stops the pull at 2 m/s.
    if (Squared(body.Velocity()) >= _MaxSpeed) continue;
    const Vec3 way = NextPoint(*pallet) - pallet->Position();
    body.AddAcceleration(way * _Acceleration);
    if (_rotateObjects && Squared(way) > kPointReachSquared) Align(*pallet, way);
  }
}

int ConveyorBelt::NearestPoint(Vec3 position) const {
  const auto nearest = std::ranges::min_element(_movePoints, {}, [&](Vec3 point) { return Squared(point - position); });
  return static_cast<int>(nearest - _movePoints.begin());
}

Vec3 ConveyorBelt::NextPoint(Object& pallet) const {
  auto* helper = pallet.Get<ConveyorHelper>();
  if (!helper) return _movePoints.front();
  int& point = helper->_currentPoint;
  const int last = static_cast<int>(_movePoints.size()) - 1;
  point = std::min(point, last);
  while (point < last && Squared(_movePoints[point] - pallet.Position()) < kPointReachSquared) ++point;
  return _movePoints[point];
}

// Forks enter a pallet from either end, so it takes the shorter turn.
void ConveyorBelt::Align(Object& pallet, Vec3 way) const {
  const Vec3 forward = pallet.Forward();
  if (glm::dot(forward, way) < 0) way = -way;
  const float off = DeltaAngle(Degrees(std::atan2(forward.x, forward.z)), Degrees(std::atan2(way.x, way.z)));
  // Dividing by the step gives the speed that would close the gap in one step. If a step lasts
  // 0.02 s, 10 degrees ask for 500 a second, which is then cut to _RotateSpeed.
  const float turn = std::clamp(off / kFixedStep, -_RotateSpeed, _RotateSpeed);
  pallet.Get<RigidBody>()->SetAngularVelocity(kUp * Radians(turn));
}

void TransmissionRoller::OnContactEnter(const Contact& contact) {
  if (contact.other.Get<paletaDolna>()) currentCollisions.emplace_back(contact.other.Get<RigidBody>());
}

void TransmissionRoller::OnContactExit(const Contact& contact) {
  std::erase_if(currentCollisions, [&](const RigidBody* body) { return !body || &body->Owner() == &contact.other; });
}

void TransmissionRoller::OnFixedStep() {
  for (RigidBody* body : currentCollisions) {
    // A force, unlike the belt's acceleration, speeds heavier pallets up more slowly.
    if (body && Squared(body->Velocity()) < _maxSpeed) body->AddForce(_forceToApply);
  }
}

}  // namespace hn
