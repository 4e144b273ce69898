#pragma once

#include <optional>
#include <vector>

#include "engine/physics/shape.h"
#include "playtest/autopilot/planning/raster.h"

namespace hn::autopilot {

/// Where a truck can get to among the things that never move: floors, ramps and decks that join up with its start and
/// leave it headroom. Walls and drops both end it.
class Terrain {
public:
  static constexpr float kSpacing = 0.1f;
  /// The highest edge that the wheels take.
  static constexpr float kStep = 0.11f;
  /// Distances are known up to here.
  static constexpr float kFar = 1.4f;

  Terrain(const std::vector<PlacedShape>& solids, Vec3 start, float headroom);

  /// Empty where no truck gets to.
  std::optional<float> HeightAt(Vec2 point) const;
  /// To the nearest place where it ends.
  const Raster<float>& Distances() const { return _distances; }

private:
  void MeasureDistances();

  Raster<float> _heights;
  Raster<float> _distances;
};

}  // namespace hn::autopilot
