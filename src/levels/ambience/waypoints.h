#pragma once

#include <optional>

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

/// A trigger in front of something that moves by itself. Nothing could stop that thing from shoving a forklift
/// through a wall, so it waits while the way is not clear.
class Bumper : public Component {
public:
  bool IsBlocked() const;
  void OnTriggerStay(Object& other) override;

private:
  double _clearAt = 0;
};

}  // namespace hn
