/*
 * Grows a tree of short arcs, best first, towards the other end of the trip. Add queues a node by
 * its cost so far plus a greedy guess of the rest; Grow pops the best, skips cells already grown
 * and lets Branch try arcs both ways. A backward tree lays its arcs from end to start but stores
 * them as driven, so ArcsTo can hand them on unchanged.
 */
#include "playtest/autopilot/planning/search_tree.h"

namespace hn::autopilot {
namespace {

/// Seconds that the search expects a metre to take. More than the truth, to hurry it along.
constexpr float kGreed = 0.75f;
/// The same for each radian that is still to be turned, which counts for more as the other end comes near.
constexpr float kTurnGreed = 4;
constexpr float kTurningRange = 25;

// A cell size for telling poses apart, with the length of a move and how many of the road's radii
// to try, tightest first. A full stride exceeds the cell's diagonal, 0.7 m against 0.64 m, so it
// leaves its cell.
struct Grain {
  float metres;
  int headings;
  float stride = 0;
  std::size_t bends = 0;
};
constexpr Grain kOpenGrain{0.45f, 36, 0.7f, 3};
constexpr Grain kTightGrain{0.16f, 72, 0.28f, 2};
constexpr Grain kLandmarkGrain{1.0f, 8};
constexpr float kShortestStride = 0.12f;

const Grain& GrainFor(float clearance) { return clearance < 0.3f ? kTightGrain : kOpenGrain; }

std::uint64_t Key(const Pose& pose, const Grain& grain) {
  const auto bin = [](float value) {
    return static_cast<std::uint64_t>(static_cast<int>(std::floor(value + 0.5f)) & 0xFFFF);
  };
  // Adding 1 keeps the value positive, and the remainder joins both ends of the circle: half a
  // turn left or right gives bin 18 of 36. The lowest bit of the key stays free for the direction
  // of travel.
  const auto heading = bin((Wrapped(pose.heading) / (2 * kPi) + 1) * grain.headings) % grain.headings;
  return bin(pose.position.x / grain.metres) << 48 | bin(pose.position.y / grain.metres) << 32 | heading << 16 |
         static_cast<std::uint64_t>(grain.headings) << 1;
}

}  // namespace

void SearchTree::AddRoot(const Pose& pose, const Arc& arc, float seconds) {
  Add({pose, arc, seconds, -1, static_cast<int>(_nodes.size()), _road.Clearance(pose)});
}

void SearchTree::Add(const Node& node) {
  _nodes.push_back(node);
  const float ahead = _guide.DistanceTo(node.pose.position);
  // The node is stored but never grown, so indices still count every root.
  if (ahead == TravelField::kUnreachable) return;
  float turn = kPi;
  for (float heading : _headings) turn = std::min(turn, std::abs(Wrapped(heading - node.pose.heading)));
  // At 5 m to go the nearness is 0.8, and half a turn still to make adds about 10 to the priority.
  const float nearness = Clamp01(1 - ahead / kTurningRange);
  _open.emplace(node.seconds + ahead * kGreed + turn * nearness * kTurnGreed, _nodes.size() - 1);
}

bool SearchTree::Grow(float limit) {
  while (!_open.empty()) {
    const int index = _open.top().second;
    _open.pop();
    // A copy, because Branch appends to _nodes and may move them all.
    const Node node = _nodes[index];
    if (node.seconds + _guide.DistanceTo(node.pose.position) * 0.8f / _road.TopSpeed() >= limit) continue;
    const Grain& grain = GrainFor(node.clearance);
    // The insertion comes first so that a root marks its cell too, yet is grown even if another
    // root shares that cell.
    if (!_grown.insert(Key(node.pose, grain) | (node.arc.length < 0)).second && node.parent >= 0) continue;

    const auto& radii = _road.Radii();
    for (float length : {grain.stride, -grain.stride}) {
      Branch(index, {0, length});
      // Gentle bends are of no use where there is no room.
      for (float radius : std::span(radii).first(grain.bends)) {
        Branch(index, {1 / radius, length});
        Branch(index, {-1 / radius, length});
      }
    }
    const bool isLandmark = _marked.insert(Key(node.pose, kLandmarkGrain)).second || node.parent < 0;
    if (isLandmark) _landmarks.push_back(index);
    return isLandmark;
  }
  return false;
}

void SearchTree::Branch(int index, const Arc& arc) {
  const Node node = _nodes[index];
  const Pose pose = node.pose.After({arc.curvature, _backward ? -arc.length : arc.length});
  const float clearance = _road.Clearance(pose);
  // Checked before pricing, which has to walk the whole arc.
  if (_grown.contains(Key(pose, GrainFor(clearance)) | (arc.length < 0))) return;
  const float seconds = _road.Seconds(node.pose, arc, _backward);
  if (seconds != Road::kBlocked) {
    Add({pose, arc, node.seconds + seconds + Road::ChangeSeconds(node.arc, arc), index, node.root, clearance});
  } else if (std::abs(arc.curvature) * _road.Radii().front() > 0.99f && std::abs(arc.length) > kShortestStride) {
    // Shunting gains its angle by going as far as it can at full lock.
    Branch(index, {arc.curvature, arc.length * 0.55f});
  }
}

Vec2 SearchTree::Foremost() const {
  Vec2 foremost = _nodes.front().pose.position;
  for (int index : _landmarks) {
    const Vec2 position = _nodes[index].pose.position;
    if (_guide.DistanceTo(position) < _guide.DistanceTo(foremost)) foremost = position;
  }
  return foremost;
}

std::vector<Arc> SearchTree::ArcsTo(int index) const {
  std::vector<Arc> arcs;
  // Stops short of the root, whose arc is not part of the way.
  for (; _nodes[index].parent >= 0; index = _nodes[index].parent) arcs.push_back(_nodes[index].arc);
  if (!_backward) std::ranges::reverse(arcs);
  return arcs;
}

}  // namespace hn::autopilot
