#pragma once

#include <string_view>
#include <vector>

#include "levels/ambience/walk_point.h"
#include "levels/ambience/waypoints.h"

namespace hn {

/// Walks a figure along its waypoints. The gait's animation moves the figure; this picks the gait and steers.
class HumanAnimatedBase : public Component {
public:
  enum class Behaviour {
    Standing,
    Walking,
    Walking_Carrying,
    Walking_Carrying_Big_Box,
    Walking_Silently,
    Running,
    Running_Scared,
    Jogging,
  };

  /// Only `Standing` differs from the rest: it does not set off.
  Behaviour _behaviour = Behaviour::Walking;
  std::vector<Handle<walkPoint>> _waypoints;
  bool _loop = false;
  bool _pingpong = false;
  Handle<Object> _BaseTransform;  ///< The figure, with its animator.
  Handle<Object> _carryObject;
  Handle<Object> _carryBigObject;
  /// On the figure; the walker holds still where going on would wedge something.
  Handle<PushGuard> _guard;

  /// Stops it for good.
  void Deactivate();
  /// Starts the gait of the current waypoint.
  void ContinueWalking();
  bool IsWalking() const { return !_gait.empty(); }
  int CurrentWaypoint() const { return _cursor._currentWaypoint; }

  void OnFirstFrame() override;
  void OnUpdate() override;

private:
  const walkPoint& Waypoint() const { return *_waypoints.at(_cursor._currentWaypoint); }
  void Arrive();
  void Leave();
  void SetGait(std::string_view flag);

  WaypointCursor _cursor;
  std::string_view _gait;  ///< The animator's flag; empty while it stands.
  float _waitTimeAtEachPointCurrent = 0;
  bool _arrived = false;
  bool _stopped = false;
};

}  // namespace hn
