/*
 * Keeps a raster of distances to the nearest obstacle and answers from it how much room a truck
 * has. Adding obstacles only ever lowers cells, so the raster costs work once per obstacle, and
 * queries just sample it. Clearance combines DistanceAt and Narrowest over the footprint; shunned
 * ground is kept apart and never affects distances.
 */
#include "playtest/autopilot/planning/obstacle_map.h"

namespace hn::autopilot {

float Footprint::Reach() const {
  float reach = 0;
  // The larger extent on each axis gives the farthest corner: from (-0.6, -2) to (0.6, 0.5) it is
  // (0.6, 2), about 2.09 m away.
  for (const Rect& part : parts) reach = std::max(reach, glm::length(glm::max(-part.Min(), part.Max())));
  return reach;
}

float Footprint::DistanceTo(const Pose& pose, Vec2 point) const {
  const Vec2 local = pose.ToLocal(point);
  float nearest = std::numeric_limits<float>::max();
  for (const Rect& part : parts)
    nearest = std::min(nearest, glm::distance(local, glm::clamp(local, part.Min(), part.Max())));
  return nearest;
}

void ObstacleMap::Add(const Outline& obstacle, float berth) {
  _distances.ForEachIn(obstacle.Min() - Terrain::kFar, obstacle.Max() + Terrain::kFar, [&](IVec2 cell) {
    float& distance = _distances[cell];
    // Cells at or below zero are left alone: clamp needs its upper bound to be no less than 0, and
    // the negative depths from AddRound must survive.
    if (distance > 0) distance = std::clamp(obstacle.DistanceTo(_distances.PointOf(cell)) - berth, 0.0f, distance);
  });
}

void ObstacleMap::AddRound(Vec2 centre, float radius) {
  _distances.ForEachIn(centre - radius - Terrain::kFar, centre + radius + Terrain::kFar, [&](IVec2 cell) {
    float& distance = _distances[cell];
    distance = std::min(distance, glm::distance(centre, _distances.PointOf(cell)) - radius);
  });
}

void ObstacleMap::Shun(const Outline& ground, float berth) { _shunned.emplace_back(ground, berth); }

bool ObstacleMap::IsShunned(const Footprint& footprint, const Pose& pose) const {
  if (_shunned.empty()) return false;
  // Three circles along the truck are near enough for a matter of taste.
  const Rect& body = footprint.parts.front();
  // The order of the parts matters: the first gives the width and the tail, the last the nose. A
  // first part 1.2 m wide from -2, with a last part ending at 1.6, puts the circles at -1.4, -0.2
  // and 1.
  const float tail = body.Min().y + body.width / 2;
  const float nose = footprint.parts.back().Max().y - body.width / 2;
  const Vec2 forward = pose.Forward();
  return std::ranges::any_of(_shunned, [&](const auto& shunned) {
    const auto& [ground, berth] = shunned;
    return std::ranges::any_of(std::array{tail, (tail + nose) / 2, nose}, [&](float along) {
      return ground.IsWithin(pose.position + forward * along, berth + body.width / 2);
    });
  });
}

float ObstacleMap::DistanceAt(Vec2 point) const {
  const Vec2 at = _distances.Coordinates(point);
  const IVec2 cell(at);
  // Off the raster counts as blocked. The sign is tested before the cell is trusted, since the
  // conversion rounds -0.5 to 0, and `cell + 1` must exist because four neighbours are blended.
  if (at.x < 0 || at.y < 0 || !_distances.Contains(cell + 1)) return 0;
  const Vec2 share = at - Vec2(cell);
  const float* low = &_distances[cell];
  const float* high = low + _distances.Size().x;
  return Lerp(Lerp(low[0], low[1], share.x), Lerp(high[0], high[1], share.x), share.y);
}

float ObstacleMap::Narrowest(Vec2 from, Vec2 to, float known) const {
  const float length = glm::distance(from, to);
  // Stops as soon as something touches, so a result of 0 or less need not be the lowest on the
  // line. The end point itself may go unsampled; Clearance covers it, as its next edge starts
  // there.
  for (float along = 0; along < length && known > 0;) {
    const float distance = DistanceAt(Lerp(from, to, along / length));
    known = std::min(known, distance);
    // Within the first nothing nearer can lie; within the second, nothing more than a centimetre or two nearer.
    along += std::max({distance - known, 0.35f * std::sqrt(known), 0.1f});
  }
  return known;
}

float ObstacleMap::Clearance(const Footprint& footprint, const Pose& pose) const {
  const Vec2 forward = pose.Forward();
  const auto place = [&](float x, float y) { return pose.position + RightOf(forward) * x + forward * y; };
  constexpr float kCirclePitch = 0.9f;
  float clearance = kRoomy;
  for (const Rect& part : footprint.parts) {
    const Vec2 min = part.Min(), max = part.Max();
    // Most poses are in the open, which a few circles along the middle are enough to show.
    const float circles = std::ceil(part.height / kCirclePitch);
    const float pitch = part.height / circles;
    float middle = Terrain::kFar;
    for (float i = 0.5f; i < circles; ++i)
      middle = std::min(middle, DistanceAt(place(part.Centre().x, min.y + i * pitch)));
    // The circles cover the whole part, so nothing can be nearer to it than this. A part of 1.2 by
    // 1.8 m gets two circles of radius 0.75, and is skipped at a clearance of 0.5 once `middle`
    // reaches 1.25.
    if (middle - glm::length(Vec2(part.width, pitch)) / 2 >= clearance) continue;

    const Vec2 corners[] = {place(min.x, min.y), place(max.x, min.y), place(max.x, max.y), place(min.x, max.y)};
    // Passing the clearance on lets each edge look only for something tighter than what is already
    // found.
    for (int i = 0; i < 4; ++i) clearance = Narrowest(corners[i], corners[(i + 1) % 4], clearance);
    // A post may fit inside the outline.
    if (middle < part.width / 2) clearance = Narrowest(corners[0], corners[2], clearance);
  }
  return clearance;
}

}  // namespace hn::autopilot
