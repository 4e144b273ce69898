/*
 * Turns placed widgets into focus targets and finds which of them a direction leads to.
 * FocusTargets filters the widgets and works out where each would sit once scrolled into view;
 * FirstTarget and Neighbour choose from that list. Neighbour asks StepperInNextColumn first and
 * otherwise takes the lowest cost by Distance. Both return pointers into the span they are given,
 * so its elements must outlive the result.
 */
#include "engine/ui/input/focus_map.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace hn {
namespace {

constexpr float kFaintest = 0.05f;
/// Straight ahead is meant more often than nearby but aside.
constexpr float kAsideWeight = 3;
constexpr float kOffCentreWeight = 0.2f;

/// Nothing when `to` does not lie that way.
std::optional<float> Distance(const Box& from, const Box& to, Vec2 direction) {
  const int along = direction.x != 0 ? 0 : 1;
  const int across = 1 - along;
  const Vec2 offset = to.Centre() - from.Centre();
  const Vec2 gap = glm::abs(offset) - (from.Size() + to.Size()) * 0.5f;
  const float overlapAllowed = std::min(from.Size()[along], to.Size()[along]) / 2;
  const bool overlapping = gap.x < 0 && gap.y < 0;
  // The target's centre must lie more than a pixel ahead. Boxes side by side may share up to half
  // the smaller one's length along the direction, so a slightly higher neighbour in a row is not
  // "up". Boxes that overlap on both axes go by their centres alone.
  if (offset[along] * direction[along] <= 1 || (gap[along] < -overlapAllowed && !overlapping)) return std::nullopt;
  // Two boxes 100 wide, 10 ahead and 120 off centre, are 20 clear of each other aside and cost 10
  // + 60 + 24 = 94, so one 90 straight ahead still wins.
  return std::max(gap[along], 0.f) + kAsideWeight * std::max(gap[across], 0.f) +
         kOffCentreWeight * std::abs(offset[across]);
}

bool AreSiblingSteppers(const FocusTarget& a, const FocusTarget& b) {
  return dynamic_cast<const Stepper*>(a.control) && dynamic_cast<const Stepper*>(b.control) &&
         a.control->Owner().Parent() == b.control->Owner().Parent();
}

/// Steppers keep left and right for themselves, so up and down lead through one column of them after another.
const FocusTarget* StepperInNextColumn(std::span<const FocusTarget> targets, const FocusTarget& from, Vec2 direction) {
  const auto beyond = [&](const FocusTarget& target) {
    return (from.bounds.Centre() - target.bounds.Centre()) * direction.y;
  };
  // Sorts by column in the direction of travel, then by row: down reads a column from top to
  // bottom and goes on to the right, up does the reverse. For left and right all orders are equal,
  // so nothing is found.
  const auto order = [&](const FocusTarget& target) {
    return std::pair(std::round(beyond(target).x), -beyond(target).y);
  };
  const FocusTarget* next = nullptr;
  for (const FocusTarget& target : targets) {
    if (!AreSiblingSteppers(from, target) || order(target) <= order(from)) continue;
    if (!next || order(target) < order(*next)) next = &target;
  }
  // A next stepper in the same column is left to the ordinary search.
  const bool inOtherColumn = next && std::abs(beyond(*next).x) > from.bounds.Size().x / 2;
  return inOtherColumn ? next : nullptr;
}

}  // namespace

std::vector<FocusTarget> FocusTargets(std::span<const PlacedWidget> widgets) {
  std::vector<FocusTarget> targets;
  for (const auto& [widget, placement] : Reachable(widgets)) {
    Control* control = widget->touchable ? widget->Owner().Get<Control>() : nullptr;
    if (!control || !control->focusable || !control->IsUsable() || placement.alpha < kFaintest) continue;
    const Box bounds = placement.Bounds();
    const Box& clip = placement.clip;
    ScrollView* view = widget->Owner().GetInParents<ScrollView>();
    const bool inSight = clip.Contains(bounds.Centre());
    if (clip.Empty() || bounds.Empty() || (!inSight && !view)) continue;
    // A box from -80 to -20 under a clip from 0 to 500 moves by 80, to lie from 0 to 60.
    const Vec2 shift = glm::max(clip.min - bounds.min, Vec2(0)) + glm::min(clip.max - bounds.max, Vec2(0));
    targets.push_back({control, bounds, bounds.Moved(shift), view, inSight});
  }
  return targets;
}

const FocusTarget* FirstTarget(std::span<const FocusTarget> targets) {
  const auto rank = [](const FocusTarget& target) { return std::pair(target.control->focusPriority, target.inSight); };
  return targets.empty() ? nullptr : &*std::ranges::max_element(targets, {}, rank);
}

const FocusTarget* Neighbour(std::span<const FocusTarget> targets, const FocusTarget& from, Vec2 direction) {
  if (const FocusTarget* stepper = StepperInNextColumn(targets, from, direction)) return stepper;
  const FocusTarget* best = nullptr;
  std::pair<bool, float> bestCost{true, std::numeric_limits<float>::max()};
  for (const FocusTarget& target : targets) {
    const bool sameView = from.view && target.view == from.view;
    if (target.control == from.control || (!sameView && !target.inSight)) continue;
    // Within one view the true places keep the order of the list; revealed boxes would pile its
    // hidden rows up at the edge of the clip.
    const std::optional<float> distance = sameView ? Distance(from.bounds, target.bounds, direction)
                                                   : Distance(from.revealed, target.revealed, direction);
    // A list is left along its axis only at its ends.
    const bool alongList = sameView && from.view->horizontal == (direction.x != 0);
    // Pairs compare the flag first and false is less than true, so a target further along the list
    // beats one outside it, however near.
    if (!distance || std::pair(!alongList, *distance) >= bestCost) continue;
    bestCost = {!alongList, *distance};
    best = &target;
  }
  return best;
}

}  // namespace hn
