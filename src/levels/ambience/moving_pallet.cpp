/*
 * Moves a pallet in fixed steps straight towards its current waypoint, and holds it back while the
 * guard reports a wedge. A step that starts within reach only advances the cursor.
 */
#include "levels/ambience/moving_pallet.h"

#include "engine/scene/application.h"

namespace hn {
namespace {

constexpr float kReach = 0.3f;
/// Nearer than this it faces its waypoint.
constexpr float kFacingReach = 0.5f;

}  // namespace

void movingPallet::OnFixedStep() {
  if (!_pmb || _pmb->_waypoints.empty()) return;
  const Vec3 position = Owner().Position();
  const Vec3 target = _pmb->_waypoints.at(_cursor._currentWaypoint)->Position();
  if (glm::distance(position, target) <= kReach) {
    // At the end of an open path Next() gives nothing, so the cursor stays and the pallet rests.
    _cursor = _cursor.Next(static_cast<int>(_pmb->_waypoints.size()), _pmb->_loop, _pmb->_pingpong).value_or(_cursor);
  } else if (!_guard || !_guard->WouldWedge(target - position)) {
    Owner().SetPosition(MoveTowards(position, target, speed * kFixedStep));
  }
  const Vec3 next = _pmb->_waypoints.at(_cursor._currentWaypoint)->Position();
  if (glm::distance(Owner().Position(), next) <= kFacingReach) TurnToFace(Owner(), next);
}

}  // namespace hn
