#pragma once

#include <vector>

#include "playtest/autopilot/planning/terrain.h"

namespace hn::autopilot {

/// The floor that a truck covers, as rectangles in its own space: x to the right, y ahead.
struct Footprint {
  std::vector<Rect> parts;

  /// From the axle to its farthest corner.
  float Reach() const;
  float DistanceTo(const Pose& pose, Vec2 point) const;
};

/// The terrain with the things that stand on it for now.
class ObstacleMap {
public:
  /// Clearances beyond this are all the same to a driver.
  static constexpr float kRoomy = 0.5f;

  explicit ObstacleMap(const Terrain& terrain) : _distances(terrain.Distances()) {}

  void Add(const Outline& obstacle, float berth = 0);
  /// Someone round who stands for now. Within the circle the distance goes below zero, so that a truck that stands too
  /// near is led out of it rather than deeper in.
  void AddRound(Vec2 centre, float radius);
  /// Ground that may be crossed, but should not be lingered on.
  void Shun(const Outline& ground, float berth);
  bool IsShunned(const Footprint& footprint, const Pose& pose) const;

  float DistanceAt(Vec2 point) const;
  /// The gap between a truck and the nearest obstacle: 0 or less when they meet, `kRoomy` at most.
  float Clearance(const Footprint& footprint, const Pose& pose) const;
  /// The smallest distance along a line, if it is below `known`.
  float Narrowest(Vec2 from, Vec2 to, float known) const;

  Vec2 Min() const { return _distances.Min(); }
  Vec2 Max() const { return _distances.Max(); }

private:
  Raster<float> _distances;
  std::vector<std::pair<Outline, float>> _shunned;
};

}  // namespace hn::autopilot
