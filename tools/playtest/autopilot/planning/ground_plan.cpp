/*
 * Does the plane geometry that planning rests on: moving between a pose's own space and the world,
 * following arcs, and wrapping points in a convex outline. Outline's constructor fixes the order
 * of the corners, and DistanceTo relies on it to tell inside from outside by the sign of a cross
 * product.
 */
#include "playtest/autopilot/planning/ground_plan.h"

#include <algorithm>
#include <limits>

namespace hn::autopilot {
namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

Vec2 Pose::ToWorld(Vec2 local) const {
  const Vec2 forward = Forward();
  return position + RightOf(forward) * local.x + forward * local.y;
}

Vec2 Pose::ToLocal(Vec2 world) const {
  const Vec2 forward = Forward();
  return {glm::dot(world - position, RightOf(forward)), glm::dot(world - position, forward)};
}

Pose Pose::After(const Arc& arc) const {
  if (arc.curvature == 0) return Ahead(arc.length);
  const float turn = arc.curvature * arc.length;
  // The chord of an arc points along its mean heading. Curvature 0.5 over π metres turns π/2, with
  // a chord of 2.83 m at 45°: from the origin to (2, 2). A negative length flips the sine and so
  // goes backwards.
  return {position + Along(heading + turn / 2) * (2 * std::sin(turn / 2) / arc.curvature), heading + turn};
}

Pose Path::End() const {
  Pose pose = start;
  for (const Arc& arc : arcs) pose = pose.After(arc);
  return pose;
}

Outline::Outline(const std::vector<Vec3>& points) {
  std::vector<Vec2> sorted;
  for (Vec3 point : points) sorted.push_back(Flat(point));
  std::ranges::sort(sorted, {}, [](Vec2 point) { return std::pair(point.x, point.y); });
  // The lower half of the hull from left to right, then the upper half back.
  for (int half = 0; half < 2; ++half) {
    const std::size_t base = _corners.size();
    for (Vec2 point : sorted) {
      // Drops corners that do not bend left, duplicates and points in line included. `base` keeps
      // the upper half from eating into the lower one.
      while (_corners.size() >= base + 2 &&
             Cross(_corners.back() - _corners.end()[-2], point - _corners.back()) < 1e-6f) {
        _corners.pop_back();
      }
      _corners.push_back(point);
    }
    // The last point of each half is the first of the other.
    _corners.pop_back();
    std::ranges::reverse(sorted);
  }
  _min = _max = sorted.front();
  for (Vec2 point : sorted) {
    _min = glm::min(_min, point);
    _max = glm::max(_max, point);
  }
}

float Outline::DistanceTo(Vec2 point) const {
  float nearest = std::numeric_limits<float>::max();
  bool outside = _corners.size() < 3;
  Vec2 from = _corners.back();
  for (Vec2 to : _corners) {
    const Vec2 edge = to - from;
    const Vec2 offset = point - from;
    from = to;
    // Left of this edge is the inner side. An outside point is nearest to an edge that it lies
    // beyond, so skipping the others loses nothing.
    if (Cross(edge, offset) > 0) continue;
    outside = true;
    const Vec2 gap = offset - edge * Clamp01(glm::dot(offset, edge) / std::max(glm::dot(edge, edge), 1e-9f));
    nearest = std::min(nearest, glm::dot(gap, gap));
  }
  return outside ? std::sqrt(nearest) : 0;
}

}  // namespace hn::autopilot
