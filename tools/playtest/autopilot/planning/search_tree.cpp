#include "playtest/autopilot/planning/search_tree.h"

namespace hn::autopilot {
namespace {

/// Seconds that the search expects a metre to take. More than the truth, to hurry it along.
constexpr float kGreed = 0.75f;

struct Grain {
  float metres;
  int headings;
  float stride;
};
constexpr Grain kOpenGrain{0.45f, 36, 0.7f};
constexpr Grain kTightGrain{0.16f, 72, 0.28f};
constexpr Grain kLandmarkGrain{1.0f, 8, 0};
constexpr float kTightClearance = 0.3f;

std::uint64_t Key(const Pose& pose, const Grain& grain) {
  const auto bin = [](float value) {
    return static_cast<std::uint64_t>(static_cast<int>(std::floor(value + 0.5f)) & 0xFFFF);
  };
  const auto heading = bin((Wrapped(pose.heading) / (2 * kPi) + 1) * grain.headings) % grain.headings;
  return bin(pose.position.x / grain.metres) << 48 | bin(pose.position.y / grain.metres) << 32 | heading << 16 |
         static_cast<std::uint64_t>(grain.headings) << 1;
}

}  // namespace

void SearchTree::AddRoot(const Pose& pose, const Arc& arc, float seconds) {
  Add({pose, arc, seconds, -1, static_cast<int>(_nodes.size())});
}

void SearchTree::Add(const Node& node) {
  _nodes.push_back(node);
  const float ahead = _guide.DistanceTo(node.pose.position);
  if (ahead != TravelField::kUnreachable) _open.emplace(node.seconds + ahead * kGreed, _nodes.size() - 1);
}

bool SearchTree::Grow(float limit) {
  if (_open.empty()) return false;
  const int index = _open.top().second;
  _open.pop();
  const Node node = _nodes[index];
  if (node.seconds + _guide.DistanceTo(node.pose.position) * 0.8f / _road.TopSpeed() >= limit) return false;
  const Grain& grain = _road.Clearance(node.pose) < kTightClearance ? kTightGrain : kOpenGrain;
  if (!_grown.insert(Key(node.pose, grain) | (node.arc.length < 0)).second && node.parent >= 0) return false;

  const auto& radii = _road.Radii();
  for (float length : {grain.stride, -grain.stride}) {
    for (float curvature :
         {0.0f, 1 / radii[0], -1 / radii[0], 1 / radii[1], -1 / radii[1], 1 / radii[2], -1 / radii[2]}) {
      const Arc arc{curvature, length};
      const Pose pose = node.pose.After({curvature, _backward ? -length : length});
      if (_grown.contains(Key(pose, grain) | (length < 0))) continue;
      const float seconds = _road.Seconds(node.pose, arc, _backward);
      if (seconds == Road::kBlocked) continue;
      Add({pose, arc, node.seconds + seconds + Road::ChangeSeconds(node.arc, arc), index, node.root});
    }
  }
  if (!_marked.insert(Key(node.pose, kLandmarkGrain)).second && node.parent >= 0) return false;
  _landmarks.push_back(index);
  return true;
}

std::vector<Arc> SearchTree::ArcsTo(int index) const {
  std::vector<Arc> arcs;
  for (; _nodes[index].parent >= 0; index = _nodes[index].parent) arcs.push_back(_nodes[index].arc);
  if (!_backward) std::ranges::reverse(arcs);
  return arcs;
}

}  // namespace hn::autopilot
