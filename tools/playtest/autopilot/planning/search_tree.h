#pragma once

#include <cstdint>
#include <queue>
#include <unordered_set>
#include <vector>

#include "playtest/autopilot/planning/road.h"
#include "playtest/autopilot/planning/travel_field.h"

namespace hn::autopilot {

/// One half of a hybrid A* search: drivable moves grown from the start, or backwards in time from the goals.
class SearchTree {
public:
  struct Node {
    Pose pose;
    /// As it is driven: the arc that ends here, or in a backward tree the one that begins here.
    Arc arc;
    float seconds = 0;
    int parent = -1;
    int root = 0;
    float clearance = 0;
  };

  /// `guide` measures the way to the other end, where the truck has one of `headings`.
  SearchTree(const Road& road, const TravelField& guide, std::vector<float> headings, bool backward)
      : _road(road), _guide(guide), _headings(std::move(headings)), _backward(backward) {}

  void AddRoot(const Pose& pose, const Arc& arc, float seconds);
  bool IsExhausted() const { return _open.empty(); }
  /// Grows its most promising node that may still beat `limit`. True when the node became a landmark.
  bool Grow(float limit);

  const Node& operator[](int index) const { return _nodes[index]; }
  /// The first node in each square metre and eighth of a turn: where the other tree tries to join this one.
  const std::vector<int>& Landmarks() const { return _landmarks; }
  /// The landmark that is nearest to the other end.
  Vec2 Foremost() const;
  /// The arcs between the node and its root, in the order they are driven.
  std::vector<Arc> ArcsTo(int index) const;

private:
  void Add(const Node& node);
  void Branch(int index, const Arc& arc);

  const Road& _road;
  const TravelField& _guide;
  std::vector<float> _headings;
  bool _backward;
  std::vector<Node> _nodes;
  std::priority_queue<std::pair<float, int>, std::vector<std::pair<float, int>>, std::greater<>> _open;
  std::unordered_set<std::uint64_t> _grown;
  std::unordered_set<std::uint64_t> _marked;
  std::vector<int> _landmarks;
};

}  // namespace hn::autopilot
