#include "levels/ambience/waypoints.h"

#include "engine/scene/application.h"
#include "levels/tags.h"

namespace hn {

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

bool Bumper::IsBlocked() const { return Time().now < _clearAt; }

void Bumper::OnTriggerStay(Object& other) {
  if (tags::IsForkliftOrPallet(other)) _clearAt = Time().now + 0.5;
}

}  // namespace hn
