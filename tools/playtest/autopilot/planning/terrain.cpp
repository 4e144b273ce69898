#include "playtest/autopilot/planning/terrain.h"

#include <queue>
#include <utility>

namespace hn::autopilot {
namespace {

constexpr float kNoGround = -1000;
constexpr IVec2 kNeighbours[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
/// Wider than this, a solid is the ground under the whole level and says nothing about the level's size.
constexpr float kGroundSize = 30;

/// What fills the space above each point of the floor.
class Columns {
public:
  Columns(const std::vector<PlacedShape>& solids, Vec2 min, Vec2 max) : _first(min, max, Terrain::kSpacing, -1) {
    for (const PlacedShape& solid : solids) Add(solid);
  }

  /// The surface that a wheel at `height` would roll onto.
  float GroundNear(IVec2 cell, float height, float headroom) const {
    float ground = kNoGround;
    for (int i = _first[cell]; i >= 0; i = _spans[i].next) {
      if (_spans[i].top <= height + Terrain::kStep) ground = std::max(ground, _spans[i].top);
    }
    for (int i = _first[cell]; i >= 0; i = _spans[i].next) {
      if (_spans[i].top > ground && _spans[i].bottom < ground + headroom) return kNoGround;
    }
    return ground >= height - Terrain::kStep ? ground : kNoGround;
  }

private:
  struct Span {
    float bottom;
    float top;
    int next;
  };

  void Add(const PlacedShape& solid) {
    const Outline outline(solid.Corners());
    const Bounds bounds = solid.GetBounds();
    // Its top is taken to be one plane, which is true of everything that is driven on.
    const Vec3 above = Raised(Flat(bounds.Center()), bounds.max.y + 1);
    const ShapeHit top = Raycast(solid, above, -kUp, bounds.Size().y + 2).value_or(ShapeHit{1, kUp});
    const bool sloping = top.normal.y > 0.8f;
    const Vec2 slope = sloping ? -Flat(top.normal) / top.normal.y : Vec2(0);
    const float middle = sloping ? above.y - top.distance : bounds.max.y;

    // A little more than half a cell, so that a thin wall cannot slip between two rows.
    constexpr float kReach = Terrain::kSpacing * 0.51f;
    _first.ForEachIn(outline.Min() - kReach, outline.Max() + kReach, [&](IVec2 cell) {
      const Vec2 point = _first.PointOf(cell);
      if (outline.DistanceTo(point) > kReach) return;
      const float height = std::clamp(middle + glm::dot(slope, point - Flat(above)), bounds.min.y, bounds.max.y);
      _spans.push_back({bounds.min.y, height, std::exchange(_first[cell], static_cast<int>(_spans.size()))});
    });
  }

  Raster<int> _first;
  std::vector<Span> _spans;
};

Bounds LevelBounds(const std::vector<PlacedShape>& solids, Vec3 start) {
  Bounds all, standing;
  for (const PlacedShape& solid : solids) {
    const Bounds bounds = solid.GetBounds();
    all.Add(bounds);
    if (std::min(bounds.Size().x, bounds.Size().z) < kGroundSize) standing.Add(bounds);
  }
  standing.Add({start - kGroundSize, start + kGroundSize});
  return {glm::max(all.min, standing.min) - 0.5f, glm::min(all.max, standing.max) + 0.5f};
}

}  // namespace

Terrain::Terrain(const std::vector<PlacedShape>& solids, Vec3 start, float headroom) {
  const Bounds bounds = LevelBounds(solids, start);
  // On whole metres, as the walls are, so that an aisle measures the same wherever it lies.
  const Vec2 min = glm::floor(Flat(bounds.min));
  const Columns columns(solids, min, Flat(bounds.max));
  _heights = {min, Flat(bounds.max), kSpacing, kNoGround};

  std::queue<IVec2> open;
  const auto enter = [&](IVec2 cell, float from) {
    const bool inside = _heights.Contains(cell - 1) && _heights.Contains(cell + 1);
    if (!inside || _heights[cell] != kNoGround) return;
    _heights[cell] = columns.GroundNear(cell, from, headroom);
    if (_heights[cell] != kNoGround) open.push(cell);
  };
  for (enter(_heights.Nearest(Flat(start)), start.y); !open.empty(); open.pop()) {
    for (IVec2 step : kNeighbours) enter(open.front() + step, _heights[open.front()]);
  }
  _distances = {min, Flat(bounds.max), kSpacing, 0.0f};
  MeasureDistances();
}

void Terrain::MeasureDistances() {
  std::vector<IVec2> rim;
  _heights.ForEachIn(_heights.Min(), _heights.Max(), [&](IVec2 cell) {
    if (_heights[cell] == kNoGround) return;
    _distances[cell] = kFar;
    for (IVec2 step : kNeighbours) {
      if (_heights[cell] - _heights[cell + step] > kStep) rim.push_back(cell + step);
    }
  });
  for (IVec2 edge : rim) {
    const Vec2 point = _distances.PointOf(edge);
    _distances.ForEachIn(point - kFar, point + kFar, [&](IVec2 cell) {
      _distances[cell] = std::min(_distances[cell], glm::length(Vec2(cell - edge)) * kSpacing);
    });
  }
}

std::optional<float> Terrain::HeightAt(Vec2 point) const {
  const float height = _heights[_heights.Nearest(point)];
  return height == kNoGround ? std::nullopt : std::optional(height);
}

}  // namespace hn::autopilot
