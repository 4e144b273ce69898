#include "playtest/autopilot/driving/truck.h"

#include "engine/physics/collider.h"
#include "engine/physics/driven_joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "forklift/physics_profile.h"
#include "levels/delivery/paleta_dolna.h"

namespace hn::autopilot {
namespace {

/// The wheels follow the stick slowly, so it is pushed this many times further than they have to go.
constexpr float kSteeringHaste = 4;
/// The share of the lock that a plan may use. The rest is for corrections.
constexpr float kPlannedLock = 0.82f;
constexpr float kThickestTine = 0.12f;

Bounds BoundsIn(const Transform& frame, const Collider& collider) {
  Bounds bounds;
  for (Vec3 corner : collider.Placed().Corners())
    bounds.Add(glm::conjugate(frame.rotation) * (corner - frame.position));
  return bounds;
}

bool IsSolid(const Collider& collider) { return collider.IsRunning() && collider.Kind() == ColliderKind::Solid; }

Rect FromAbove(const Bounds& bounds) { return {bounds.min.x, bounds.min.z, bounds.Size().x, bounds.Size().z}; }

}  // namespace

Bounds SolidBounds(Object& object, const Transform& frame) {
  Bounds bounds;
  for (const Collider* collider : object.GetAllInChildren<Collider>()) {
    if (IsSolid(*collider)) bounds.Add(BoundsIn(frame, *collider));
  }
  return bounds;
}

Truck::Truck(Driver& driver, Forklift_Controller& forklift) : _driver(driver), _forklift(forklift) {
  for (const Collider* collider : GetObject().GetAllInChildren<Collider>()) {
    if (!IsSolid(*collider)) continue;
    const Bounds bounds = BoundsIn(GetObject().World(), *collider);
    if (collider->Body() == forklift._rb) {
      _measures.body.Add(bounds);
    } else {
      (bounds.Size().y < kThickestTine ? _measures.tines : _measures.backrest)
          .Add({bounds.min - kUp * Lift(), bounds.max - kUp * Lift()});
    }
  }
  const Vec3 rearWheel = forklift.drive.axleInfos.front().leftWheelCollider->Owner().Position();
  _measures.wheelbase = -GetPose().ToLocal(Flat(rearWheel)).y;
  wantedLift = Lift();
}

Handling Truck::GetHandling() const {
  return {.topSpeed = std::min(_forklift->stats.maxSpeed * 0.97f, speedLimit),
          .tightestTurn = _measures.wheelbase / std::tan(Radians(_forklift->drive.maxSteeringAngle * kPlannedLock))};
}

float Truck::Speed() const { return glm::dot(_forklift->_rb->Velocity(), GetObject().Forward()); }

float Truck::SteeringAngle() const { return -_forklift->drive.axleInfos.front().leftWheelCollider->steerAngle; }

float Truck::Curvature() const { return std::tan(Radians(SteeringAngle())) / _measures.wheelbase; }

float Truck::Lift() const { return _forklift->forks.Widelki->Get<DrivenJoint>()->Travel(); }

float Truck::LiftStep() const {
  const float error = std::clamp(wantedLift, 0.0f, HighestLift()) - _forklift->forks._forksTargetPosition;
  // One physics step of the faster direction must not carry it across the band where it rests.
  const float band = std::max(_forklift->stats.liftUpSpeed, _forklift->stats.liftDownSpeed) * kFixedStep * 0.55f;
  return std::abs(error) > band ? std::copysign(1.0f, error) : 0;
}

float Truck::SecondsToRaise(float lift) const {
  const float to = std::clamp(lift, 0.0f, HighestLift());
  const float from = Lift();
  if (to <= from) return 0;
  // The last tenth of the mast goes at two thirds of the speed.
  const float eased = 0.9f * HighestLift();
  const float fast = std::max(std::min(to, eased) - from, 0.0f);
  const float slow = to - from - fast;
  return (fast + 1.5f * slow) / _forklift->stats.liftUpSpeed;
}

bool Truck::IsLiftAt(float lift) const {
  return std::abs(Lift() - std::clamp(lift, 0.0f, HighestLift())) < 0.025f && LiftStep() == 0;
}

Bounds Truck::LoadBounds() const {
  if (!_load) return {};
  const Bounds bounds = SolidBounds(*_load, GetObject().World());
  return {bounds.min - kUp * Lift(), bounds.max - kUp * Lift()};
}

Footprint Truck::GetFootprint() const { return FootprintWith(LoadBounds()); }

Footprint Truck::FootprintWith(const Bounds& load) const {
  Bounds body = _measures.body;
  body.Add(_measures.backrest);
  Bounds forks = _measures.tines;
  forks.Add(load);
  return {{FromAbove(body), FromAbove(forks)}};
}

void Truck::Work() {
  // The pedals are tapped at full travel: a half-pressed one lowers the speed cap, and with it the steering lock.
  const float speed = Speed();
  const bool ahead = wantedSpeed > 0 && speed < wantedSpeed;
  const bool back = wantedSpeed < 0 && speed > wantedSpeed;
  // Upgrades strengthen the brakes, and letting go then slides a pallet along the tines, a little at every tap. So an
  // upgraded truck holds a pallet on the move to its speed with both pedals at once, which brake softer. A stop still
  // lets go.
  const bool eases = _load && _load->Get<paletaDolna>() && _forklift->stats._upgradeLevel > 0 && !ahead && !back &&
                     speed * wantedSpeed > 0 && std::abs(speed) > kEasedBraking &&
                     std::abs(speed - wantedSpeed) < kEasedBraking;
  _driver.SetPad(Pad::RightTrigger, ahead || eases);
  _driver.SetPad(Pad::LeftTrigger, back || eases);

  const ForkliftDrive& drive = _forklift->drive;
  float lock = drive.maxSteeringAngle;
  if (drive._physicsProfile) {
    lock *= drive._physicsProfile->steeringBySpeed.Evaluate(std::abs(speed) / _forklift->stats.maxSpeed);
  }
  const float angle = Degrees(std::atan(wantedCurvature * _measures.wheelbase));
  _driver.SetPad(Pad::LeftX, std::clamp(Lerp(SteeringAngle(), angle, kSteeringHaste) / lock, -1.0f, 1.0f));

  // Pulling the stick back raises the forks.
  _driver.SetPad(Pad::RightY, -LiftStep());
}

void Truck::LetGo() {
  for (Pad control : {Pad::RightTrigger, Pad::LeftTrigger, Pad::LeftX, Pad::RightY}) _driver.SetPad(control, 0);
}

}  // namespace hn::autopilot
