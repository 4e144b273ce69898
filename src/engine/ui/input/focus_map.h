#pragma once

#include <span>
#include <vector>

#include "engine/ui/control.h"
#include "engine/ui/placement.h"
#include "engine/ui/scroll_view.h"

namespace hn {

/// A control that the focus can come to. Boxes are in pixels.
struct FocusTarget {
  Control* control = nullptr;
  Box bounds;
  /// The same, moved to where it will be once it is scrolled into view.
  Box revealed;
  ScrollView* view = nullptr;
  bool inSight = true;
};

/// In the order they are drawn.
std::vector<FocusTarget> FocusTargets(std::span<const PlacedWidget> widgets);

/// Where the focus starts: the highest priority, then what is in sight, then the first. Null when there is none.
const FocusTarget* FirstTarget(std::span<const FocusTarget> targets);

/// The target that a player means by pressing `direction` (kLeft, kTop...) on `from`, or null.
const FocusTarget* Neighbour(std::span<const FocusTarget> targets, const FocusTarget& from, Vec2 direction);

}  // namespace hn
