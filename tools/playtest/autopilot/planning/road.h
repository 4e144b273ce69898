#pragma once

#include <limits>
#include <optional>
#include <span>

#include "playtest/autopilot/planning/curves.h"
#include "playtest/autopilot/planning/obstacle_map.h"

namespace hn::autopilot {

/// How a truck is driven. The planner prices its moves by the same speeds that the driver then keeps.
struct Handling {
  float topSpeed = 3.3f;      ///< m/s.
  float tightestTurn = 1.2f;  ///< Radius at the front axle.

  float SpeedInTurn(float curvature) const;
  float SpeedInGap(float clearance) const;
};

/// Prices moves across a map, in seconds.
class Road {
public:
  static constexpr float kBlocked = std::numeric_limits<float>::infinity();
  /// The least clearance that a path keeps.
  static constexpr float kMargin = 0.1f;

  struct Join {
    Curve curve;
    float seconds;
  };

  /// Near `start` the margin is no more than the truck has now, so that it can leave a corner it has strayed into.
  Road(const ObstacleMap& map, const Footprint& footprint, const Handling& handling, const Pose& start);

  const ObstacleMap& Map() const { return _map; }
  /// Tightest first.
  const std::array<float, 3>& Radii() const { return _radii; }
  float TopSpeed() const { return _handling.topSpeed; }
  float Clearance(const Pose& pose) const { return _map.Clearance(_footprint, pose); }

  /// `kBlocked` when it comes too near an obstacle. `rewinding` walks the arc from its end back to its start.
  float Seconds(const Pose& from, const Arc& arc, bool rewinding = false) const;
  /// For steering and changing gear between two arcs; nothing if either is empty.
  static float ChangeSeconds(const Arc& before, const Arc& after);
  /// The quickest free curve between two poses, changes at both ends included, if it takes less than `limit`.
  std::optional<Join> Connect(const Pose& from, const Arc& before, const Pose& to, const Arc& after, float limit) const;

private:
  float OpenRoadSeconds(const Arc& arc) const;

  const ObstacleMap& _map;
  const Footprint& _footprint;
  Handling _handling;
  std::array<float, 3> _radii;
  float _reach;
  Vec2 _start;
  float _startMargin;
};

/// Too short to be worth driving.
inline bool IsEmpty(const Arc& arc) { return std::abs(arc.length) < 0.005f; }

}  // namespace hn::autopilot
