#include "levels/ambience/waypoints.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/application.h"

namespace hn {
namespace {

/// A contact flickers while the body stands against what it touches, so a touch is kept this long after its last
/// report.
constexpr double kTouchMemory = 1;
/// How far ahead the body looks for what it would push.
constexpr float kStride = 0.1f;
/// How far a pushed thing is tried further along, which leaves it room to drive off, and how high, so that it clears
/// the floor it stands on.
constexpr float kGive = 0.6f;
constexpr float kLift = 0.03f;

std::vector<PlacedShape> SolidShapes(Object& object, Vec3 shift) {
  std::vector<PlacedShape> shapes;
  for (const Collider* part : object.GetAllInChildren<Collider>()) {
    if (part->Kind() != ColliderKind::Solid || !part->IsEnabled()) continue;
    shapes.push_back(part->Placed());
    shapes.back().position += shift;
  }
  return shapes;
}

bool Touches(Object& mover, Vec3 shift, Object& thing) {
  const std::vector<PlacedShape> theirs = SolidShapes(thing, Vec3(0));
  return std::ranges::any_of(SolidShapes(mover, shift), [&](const PlacedShape& mine) {
    return std::ranges::any_of(theirs, [&](const PlacedShape& shape) { return Overlap(mine, shape); });
  });
}

/// Whether `thing`, moved a little along `direction`, would run into something that stands fast other than `pusher`.
bool IsPinned(Object& thing, Vec3 direction, const Object& pusher) {
  const Physics& physics = App().Get<Physics>();
  const auto standsFast = [&](const Collider& collider) {
    const RigidBody* body = collider.Body();
    const Object& owner = collider.Owner();
    return collider.Kind() == ColliderKind::Solid && (!body || body->isKinematic) && !owner.IsInside(thing) &&
           !owner.IsInside(pusher);
  };
  return std::ranges::any_of(SolidShapes(thing, direction * kGive + kUp * kLift),
                             [&](const PlacedShape& tried) { return !physics.Overlapping(tried, standsFast).empty(); });
}

}  // namespace

std::optional<WaypointCursor> WaypointCursor::Next(int count, bool loop, bool pingpong) const {
  const int step = _goingBack ? -1 : 1;
  if (_currentWaypoint + step >= 0 && _currentWaypoint + step < count)
    return WaypointCursor{_currentWaypoint + step, _goingBack};
  if (loop) return WaypointCursor{};
  if (pingpong && count > 1) return WaypointCursor{_currentWaypoint - step, !_goingBack};
  return std::nullopt;
}

void TurnToFace(Object& object, Vec3 point) {
  point.y = object.Position().y;
  if (glm::distance(point, object.Position()) > 0.01f) object.LookAt(point);
}

bool PushGuard::WouldWedge(Vec3 direction) {
  direction.y = 0;
  if (glm::length(direction) < 1e-4f) return false;
  direction = glm::normalize(direction);
  std::erase_if(_touches, [](const Touch& touch) { return !touch.other || Time().now - touch.at > kTouchMemory; });
  return std::ranges::any_of(_touches, [&](const Touch& touch) {
    return Touches(Owner(), direction * kStride, *touch.other) && IsPinned(*touch.other, direction, Owner());
  });
}

void PushGuard::OnContactStay(const Contact& contact) {
  const auto* body = contact.other.Get<RigidBody>();
  if (!body || body->isKinematic) return;
  std::erase_if(_touches, [&](const Touch& touch) { return touch.other == &contact.other; });
  _touches.push_back({contact.other, Time().now});
}

}  // namespace hn
