#pragma once

#include <optional>
#include <vector>

#include "playtest/autopilot/planning/road.h"

namespace hn::autopilot {

struct Goal {
  Pose pose;
  /// The straight that is driven from there and ends the path.
  float runIn = 0;
  /// What choosing this goal costs, the run-in included.
  float seconds = 0;
  /// For the caller to know it by.
  int tag = 0;
};

struct Plan {
  Path path;
  int tag = 0;
  float seconds = 0;
};

/// Drops the goals where the truck, or the end of its run-in, would stand nearer to something than a road's margin.
void DropCramped(std::vector<Goal>& goals, const ObstacleMap& map, const Footprint& footprint);

/// A quick way to any of the goals, with as much reversing as it takes; empty when there is none. `deadEnd` then
/// learns where the search stuck, unless the goals are walled off altogether.
///
/// Both ends of a trip are usually tight and its middle open, so it searches outward from both ends, and joins the
/// two searches with a curve wherever they come near.
std::optional<Plan> FindPath(const ObstacleMap& map, const Footprint& footprint, const Handling& handling,
                             const Pose& start, const std::vector<Goal>& goals, std::optional<Vec2>* deadEnd = nullptr);

}  // namespace hn::autopilot
