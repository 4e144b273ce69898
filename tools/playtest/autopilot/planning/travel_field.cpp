#include "playtest/autopilot/planning/travel_field.h"

#include <queue>

#include "playtest/autopilot/planning/road.h"

namespace hn::autopilot {
namespace {

constexpr float kSpacing = 0.3f;
/// Room that a point of the lattice needs to be passed: half a truck 1.2 m wide and its margin, less half a step, since
/// the lattice may miss the middle of a gap.
constexpr float kHalfWidth = 0.55f;
constexpr float kDoubtfulHalfWidth = 0.7f;
constexpr IVec2 kSteps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

/// What a metre counts for with that much room on the nearer side.
float Toll(float room, float width) {
  // A gap that is probably too narrow must not draw a search away from a long way round.
  if (width > 0 && room < kDoubtfulHalfWidth) return 200;
  if (room < std::min(width / 2 - kSpacing, Terrain::kFar)) return 6;
  return 1 + Terrain::kFar - room;
}

}  // namespace

TravelField::TravelField(const ObstacleMap& map, const std::vector<Vec2>& sources, float width)
    : _distances(map.Min(), map.Max(), kSpacing, kUnreachable) {
  // A slimmer truck fits narrower gaps, whose middle a step of the lattice could straddle.
  const float halfWidth = width > 0 ? std::min(kHalfWidth, width / 2 + Road::kMargin - kSpacing / 2) : kHalfWidth;
  struct Visit {
    float distance;
    IVec2 cell;
    bool operator<(const Visit& other) const { return distance > other.distance; }
  };
  std::priority_queue<Visit> open;
  for (Vec2 source : sources) {
    _distances.ForEachIn(source - kSpacing, source + kSpacing, [&](IVec2 cell) {
      _distances[cell] = std::min(_distances[cell], glm::distance(source, _distances.PointOf(cell)));
      open.push({_distances[cell], cell});
    });
  }
  while (!open.empty()) {
    const auto [distance, cell] = open.top();
    open.pop();
    if (distance > _distances[cell]) continue;
    const float room = map.DistanceAt(_distances.PointOf(cell));
    if (room < halfWidth) continue;
    const float toll = kSpacing * Toll(room, width);
    for (IVec2 step : kSteps) {
      const float reached = distance + toll * (step.x && step.y ? 1.414f : 1.0f);
      if (!_distances.Contains(cell + step) || reached >= _distances[cell + step]) continue;
      _distances[cell + step] = reached;
      open.push({reached, cell + step});
    }
  }
}

float TravelField::DistanceTo(Vec2 point) const { return _distances[_distances.Nearest(point)]; }

}  // namespace hn::autopilot
