/*
 * Turns arcs into seconds, from speed limits for bends and gaps plus tolls for near misses and
 * shunned ground. Seconds walks an arc pose by pose against the map, while OpenRoadSeconds ignores
 * obstacles and is cheap. Connect uses the cheap price to rank candidate curves and walks just the
 * best few. Infinity stands for a blocked move and carries through the sums.
 */
#include "playtest/autopilot/planning/road.h"

#include <utility>

namespace hn::autopilot {
namespace {

constexpr float kGearChangeSeconds = 1.6f;
constexpr float kSteeringSeconds = 0.45f;  // for each 1/m
constexpr float kReversingFactor = 1.15f;
constexpr float kShunnedToll = 0.8f;  // seconds a metre
constexpr float kLeavingDistance = 0.8f;

}  // namespace

// At a radius of 1.2 m this gives 1 / (0.22 + 0.75), about 1.03 m/s; on a straight the top speed
// usually decides.
float Handling::SpeedInTurn(float curvature) const {
  // The tail swings wide, and the steering lock narrows with speed.
  return std::min(topSpeed, 1 / (0.22f + 0.9f * std::abs(curvature)));
}

float Handling::SpeedInGap(float clearance) const {
  return clearance >= ObstacleMap::kRoomy ? topSpeed : std::min(topSpeed, 0.3f + 5.5f * std::max(clearance, 0.05f));
}

// Clearance(start) reads the map and footprint, so those members must stay declared before
// _startMargin. A start with 0.05 m of room gets a margin of 0.04 m.
Road::Road(const ObstacleMap& map, const Footprint& footprint, const Handling& handling, const Pose& start)
    : _map(map),
      _footprint(footprint),
      _handling(handling),
      _radii{handling.tightestTurn, handling.tightestTurn * 2, handling.tightestTurn * 4.5f},
      _reach(footprint.Reach()),
      _start(start.position),
      _startMargin(std::min(kMargin, Clearance(start) * 0.8f)) {}

float Road::OpenRoadSeconds(const Arc& arc) const {
  return std::abs(arc.length) / _handling.SpeedInTurn(arc.curvature) * (arc.length < 0 ? kReversingFactor : 1);
}

float Road::Seconds(const Pose& from, const Arc& arc, bool rewinding) const {
  const float length = std::abs(arc.length);
  // Reversing and rewinding cancel out: a reversed arc walked from its end moves forwards.
  const float direction = (arc.length < 0) == rewinding ? 1 : -1;
  const float turnSpeed = _handling.SpeedInTurn(arc.curvature);
  // How far the fastest corner moves for each metre of the axle.
  const float sweep = 1 + _reach * std::abs(arc.curvature) * 0.75f;
  float seconds = 0;
  float clearance = 0.2f;
  for (float done = 0; done < length;) {
    // The fastest corner moves at most the last clearance plus 0.15 m between two tests, so open
    // ground takes few steps. The extra 1e-4 carries the last step past the end despite rounding.
    const float stride = std::min((std::max(clearance, 0.0f) + 0.15f) / sweep, length - done + 1e-4f);
    done += stride;
    const Pose pose = from.After({arc.curvature, done * direction});
    clearance = Clearance(pose);
    const bool leaving = glm::distance(pose.position, _start) < kLeavingDistance;
    if (clearance < (leaving ? _startMargin : kMargin)) return kBlocked;
    // Beyond the time it takes, a near miss costs some risk.
    seconds +=
        stride * (1 / std::min(turnSpeed, _handling.SpeedInGap(clearance)) + (ObstacleMap::kRoomy - clearance) * sweep);
    if (_map.IsShunned(_footprint, pose)) seconds += stride * sweep * kShunnedToll;
  }
  return seconds * (arc.length < 0 ? kReversingFactor : 1);
}

float Road::ChangeSeconds(const Arc& before, const Arc& after) {
  if (IsEmpty(before) || IsEmpty(after)) return 0;
  if (before.length * after.length < 0) return kGearChangeSeconds;
  // From full left to full right at a radius of 1.2 m is 1.67 * 0.45 = 0.75 s.
  return std::abs(after.curvature - before.curvature) * kSteeringSeconds;
}

std::optional<Road::Join> Road::Connect(const Pose& from, const Arc& before, const Pose& to, const Arc& after,
                                        float limit) const {
  constexpr std::size_t kMostTried = 6;
  std::vector<Curve> curves;
  for (float radius : _radii) AddCurves(from, to, radius, curves);

  std::vector<Join> joins;
  for (const Curve& curve : curves) {
    float seconds = 0;
    const Arc* previous = &before;
    for (const Arc& arc : curve) {
      // Empty arcs are passed over, so a change between the arcs on either side of one is still
      // charged.
      if (!IsEmpty(arc)) seconds += OpenRoadSeconds(arc) + ChangeSeconds(*std::exchange(previous, &arc), arc);
    }
    seconds += ChangeSeconds(*previous, after);
    if (seconds < limit) joins.push_back({curve, seconds});
  }
  std::ranges::stable_sort(joins, {}, &Join::seconds);
  joins.resize(std::min(joins.size(), kMostTried));

  std::optional<Join> best;
  for (Join& join : joins) {
    Pose pose = from;
    for (const Arc& arc : join.curve) {
      if (join.seconds >= limit) break;
      // Swaps the open-road price of this arc for the walked one; arcs further on keep their
      // estimate. A blocked arc makes the sum infinite, which ends the loop.
      join.seconds += Seconds(pose, arc) - OpenRoadSeconds(arc);
      pose = pose.After(arc);
    }
    if (join.seconds < limit) limit = best.emplace(join).seconds;
  }
  return best;
}

}  // namespace hn::autopilot
