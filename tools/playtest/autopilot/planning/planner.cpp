/*
 * Finds a drivable path from a start pose to one of several goals. FindPath first floods the map
 * from the start to weed out unreachable goals, then grows two search trees in turn, each guided
 * by the travel field of the opposite end. Whenever a tree gains a landmark, Bridge tries curves
 * from it to the other tree and keeps the quickest whole trip, whose time in turn limits further
 * growth. The winning chain of arcs is then shortened by Smoothed, and the goal's run-in is added
 * last.
 */
#include "playtest/autopilot/planning/planner.h"

#include <set>

#include "playtest/autopilot/planning/search_tree.h"

namespace hn::autopilot {
namespace {

constexpr int kMostRounds = 40000;
/// Once a way is found, or one end has nowhere left to go.
constexpr int kLastRounds = 600;

/// The best place found so far to cross from the start's tree to the goals'.
class Bridge {
public:
  Bridge(const Road& road, const SearchTree& outward, const SearchTree& inward)
      : _road(road), _outward(outward), _inward(inward) {}

  float Seconds() const { return _seconds; }
  bool Exists() const { return _seconds != Road::kBlocked; }
  // A root's number equals its goal's index only because FindPath adds the goals first and in
  // order. It means nothing until Exists() is true.
  int GoalIndex() const { return _inward[_to].root; }

  /// Tries to join the newest landmark of one tree to the likeliest few of the other.
  void TryNewest(const SearchTree& tree) {
    constexpr std::size_t kPartners = 3;
    constexpr float kRange = 6;
    const bool outward = &tree == &_outward;
    const SearchTree& other = outward ? _inward : _outward;
    const int index = tree.Landmarks().back();
    const Pose& pose = tree[index].pose;

    std::vector<std::pair<float, int>> partners;
    for (int candidate : other.Landmarks()) {
      const SearchTree::Node& node = other[candidate];
      const float distance = glm::distance(node.pose.position, pose.position);
      // Roots are exempt from the range, so a long clear run straight to the start or a goal is
      // tried from anywhere.
      if (distance > kRange && node.parent >= 0) continue;
      const float turn = std::abs(Wrapped(node.pose.heading - pose.heading));
      const float aside = std::abs(pose.ToLocal(node.pose.position).x);
      const float guess = node.seconds + distance / _road.TopSpeed() + turn;
      // The sort key counts turning twice and adds sideways offset: a partner 3 m straight to the
      // side gets 6 * 3 / 4 = 4.5 extra, one straight ahead none.
      if (tree[index].seconds + guess < _seconds)
        partners.emplace_back(guess + turn + 6 * aside / (distance + 1), candidate);
    }
    std::ranges::sort(partners);
    std::size_t tried = 0;
    for (const auto& [guess, partner] : partners) {
      // A partner rejected here doesn't use up one of the three tries.
      if (_road.Map().Narrowest(pose.position, other[partner].pose.position, 0.4f) < 0.4f) continue;
      // The curve has to be driven from the outward tree to the inward one, whichever of them has
      // just grown.
      outward ? Try(index, partner) : Try(partner, index);
      if (++tried == kPartners) break;
    }
  }

  std::vector<Arc> Arcs() const {
    std::vector<Arc> arcs = _outward.ArcsTo(_from);
    arcs.insert(arcs.end(), _curve.begin(), _curve.end());
    // The backward tree already lists its arcs in driving order, and leaves out the run-in held by
    // its root.
    std::ranges::copy(_inward.ArcsTo(_to), std::back_inserter(arcs));
    return arcs;
  }

private:
  void Try(int from, int to) {
    const SearchTree::Node& a = _outward[from];
    const SearchTree::Node& b = _inward[to];
    // The limit is what the best trip so far leaves for the curve, so a join that comes back is
    // always an improvement. Before the first one it is infinite.
    const auto join = _road.Connect(a.pose, a.arc, b.pose, b.arc, _seconds - a.seconds - b.seconds);
    if (!join) return;
    _seconds = a.seconds + join->seconds + b.seconds;
    _from = from;
    _to = to;
    _curve = join->curve;
  }

  const Road& _road;
  const SearchTree& _outward;
  const SearchTree& _inward;
  float _seconds = Road::kBlocked;
  int _from = 0;
  int _to = 0;
  Curve _curve;
};

/// Replaces stretches of a searched path, which wobbles, by single curves wherever those are quicker.
std::vector<Arc> Smoothed(const Road& road, const Pose& start, std::vector<Arc> arcs, const Arc& after) {
  std::erase_if(arcs, [](const Arc& arc) { return arc.length == 0; });
  struct Stop {
    Pose pose;
    float seconds = 0;
    std::vector<Arc> way;
    Arc last;
  };
  const int count = static_cast<int>(arcs.size());
  // Thins out the tries on long paths: 90 arcs give a step of 4, and so 276 calls of Connect
  // instead of thousands.
  const int every = count / 30 + 1;
  // stops[i] holds the quickest known way to the pose after i arcs. Shortcuts alter the way and
  // its time but never that pose, so later arcs still fit on.
  std::vector<Stop> stops{{start}};
  for (int to = 1; to <= count; ++to) {
    const Arc& arc = arcs[to - 1];
    const Arc& next = to < count ? arcs[to] : after;
    // Each stop's time includes the change onto the path's next arc.
    Stop stop = stops.back();
    const float seconds = road.Seconds(stop.pose, arc);
    // A blocked arc counts as 5 seconds because infinity would spread to all later stops and turn
    // the limit below into infinity minus infinity.
    stop.seconds += (seconds == Road::kBlocked ? 5 : seconds) + Road::ChangeSeconds(arc, next);
    stop.pose = stop.pose.After(arc);
    stop.way.push_back(stop.last = arc);
    for (int from = 0; from < to - 1 && (to % every == 0 || to == count); from += every) {
      const Stop& earlier = stops[from];
      // Takes off the change onto the old next arc, since Connect prices the change onto the new
      // curve itself. If 10 s included a gear change of 1.6 s, 8.4 s remain.
      const float before = earlier.seconds - Road::ChangeSeconds(earlier.last, arcs[from]);
      // A shortcut must save more than 0.05 s to replace what is there.
      const auto join = road.Connect(earlier.pose, earlier.last, stop.pose, next, stop.seconds - before - 0.05f);
      if (!join) continue;
      stop.seconds = before + join->seconds;
      stop.way = earlier.way;
      for (const Arc& part : join->curve) {
        stop.way.push_back(part);
        // An empty arc as `last` would make the next change look free.
        if (!IsEmpty(part)) stop.last = part;
      }
    }
    stops.push_back(std::move(stop));
  }
  return stops.back().way;
}

}  // namespace

void DropCramped(std::vector<Goal>& goals, const ObstacleMap& map, const Footprint& footprint) {
  std::erase_if(goals, [&](const Goal& goal) {
    return std::min(map.Clearance(footprint, goal.pose), map.Clearance(footprint, goal.pose.Ahead(goal.runIn))) <
           Road::kMargin;
  });
}

std::optional<Plan> FindPath(const ObstacleMap& map, const Footprint& footprint, const Handling& handling,
                             const Pose& start, const std::vector<Goal>& goals, std::optional<Vec2>* deadEnd) {
  const float width = std::ranges::max(footprint.parts, {}, &Rect::width).width;
  const TravelField fromStart(map, {start.position}, width);
  std::vector<Vec2> targets;
  std::set<float> headings;
  for (const Goal& goal : goals) {
    if (!fromStart.Reaches(goal.pose.position)) continue;
    targets.push_back(goal.pose.position);
    headings.insert(goal.pose.heading);
  }
  // Leaves `deadEnd` untouched, as no search has run.
  if (targets.empty()) return std::nullopt;
  const TravelField fromGoals(map, targets, width);

  const Road road(map, footprint, handling, start);
  SearchTree outward(road, fromGoals, {headings.begin(), headings.end()}, /*backward=*/false);
  SearchTree inward(road, fromStart, {start.heading}, /*backward=*/true);
  outward.AddRoot(start, {}, 0);
  // Unreachable goals become roots too, to keep the numbering in step with `goals`; the tree never
  // queues them. The run-in serves as the root's arc so that the change onto it is priced.
  for (const Goal& goal : goals) inward.AddRoot(goal.pose, {0, goal.runIn}, goal.seconds);

  Bridge bridge(road, outward, inward);
  for (int round = 0, last = kMostRounds; round < last; ++round) {
    for (SearchTree* tree : {&outward, &inward}) {
      if (tree->Grow(bridge.Seconds())) bridge.TryNewest(*tree);
    }
    // Only the first round with a bridge sets this: one found in round 1000 ends the search at
    // 1600, which leaves time for better ones.
    if (bridge.Exists()) last = std::min(last, round + kLastRounds);
    // The other tree may still reach the landmarks of an exhausted one, so it gets 4800 more
    // rounds.
    if (outward.IsExhausted() || inward.IsExhausted()) last = std::min(last, round + 8 * kLastRounds);
  }
  if (!bridge.Exists()) {
    // The end that ran out of moves first is the one that is shut in.
    const bool goalShutIn =
        inward.IsExhausted() && (!outward.IsExhausted() || inward.Landmarks().size() < outward.Landmarks().size());
    // If both ran out, the tree with fewer landmarks counts as shut in; if neither did, the
    // outward one is reported.
    if (deadEnd) *deadEnd = (goalShutIn ? inward : outward).Foremost();
    return std::nullopt;
  }

  const Goal& goal = goals[bridge.GoalIndex()];
  const Arc runIn{0, goal.runIn};
  Plan plan{{start, Smoothed(road, start, bridge.Arcs(), runIn)}, goal.tag, bridge.Seconds()};
  // Added after smoothing, so that no shortcut can swallow the straight end.
  plan.path.arcs.push_back(runIn);
  return plan;
}

}  // namespace hn::autopilot
