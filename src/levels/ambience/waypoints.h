#pragma once

#include <optional>
#include <vector>

#include "engine/scene/object.h"

namespace hn {

/// A place in a list of waypoints, and the way along it.
struct WaypointCursor {
  int _currentWaypoint = 0;
  bool _goingBack = false;

  /// The place after this one among `count` waypoints; nothing at the end of an open route.
  std::optional<WaypointCursor> Next(int count, bool loop, bool pingpong) const;
};

/// Turns an upright object towards a point, whatever its height.
void TurnToFace(Object& object, Vec3 point);

/// On the body of something that goes its way whatever is in it, such as a walker or a shuttle. Nothing could push
/// that body back, so it would shove a forklift or a pallet through a wall: it remembers what it touches, and tells
/// its owner when going on would press one of them into something that does not give way.
class PushGuard : public Component {
public:
  /// Whether moving along `direction` would wedge something that the body touches.
  bool WouldWedge(Vec3 direction);

  void OnContactStay(const Contact& contact) override;

private:
  struct Touch {
    Handle<Object> other;
    double at = 0;
  };

  std::vector<Touch> _touches;
};

}  // namespace hn
