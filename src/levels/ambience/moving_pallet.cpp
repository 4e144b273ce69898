#include "levels/ambience/moving_pallet.h"

#include "engine/scene/application.h"

namespace hn {
namespace {

constexpr float kReach = 0.3f;
constexpr float kTurnSpeed = 200;  // Degrees a second.

}  // namespace

void movingPallet::OnFixedStep() {
  if (!_pmb || _pmb->_waypoints.empty() || (_bumper && _bumper->IsBlocked())) return;
  const Vec3 position = Owner().Position();
  const Vec3 target = _pmb->_waypoints.at(_cursor._currentWaypoint)->Position();
  if (glm::distance(position, target) <= kReach) {
    _cursor = _cursor.Next(static_cast<int>(_pmb->_waypoints.size()), _pmb->_loop, _pmb->_pingpong).value_or(_cursor);
    return;
  }
  // It turns on the spot first, so that its bumper always lies ahead.
  const Quat heading = LookRotation(target - position);
  Owner().SetRotation(RotateTowards(Owner().Rotation(), heading, kTurnSpeed * kFixedStep));
  if (glm::dot(Owner().Forward(), heading * kForward) > 0.95f) {
    Owner().SetPosition(MoveTowards(position, target, speed * kFixedStep));
  }
}

}  // namespace hn
