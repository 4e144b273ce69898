#pragma once

#include <limits>
#include <vector>

#include "playtest/autopilot/planning/obstacle_map.h"

namespace hn::autopilot {

/// How far it is from some sources to everywhere, for something as wide as a truck that can turn on the spot.
class TravelField {
public:
  static constexpr float kUnreachable = std::numeric_limits<float>::infinity();

  /// With a `width`, gaps that look too narrow for it count as long ways round.
  TravelField(const ObstacleMap& map, const std::vector<Vec2>& sources, float width = 0);

  /// Metres, narrow ones counting more.
  float DistanceTo(Vec2 point) const;
  bool Reaches(Vec2 point) const { return DistanceTo(point) != kUnreachable; }

private:
  Raster<float> _distances;
};

}  // namespace hn::autopilot
