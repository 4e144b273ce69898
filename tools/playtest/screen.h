#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

// What a player sees on the screen of the current run.
namespace hn {

/// As they read, from the back to the front.
std::vector<std::string> VisibleLabels();

/// The names of the controls that a finger can reach without scrolling.
std::vector<std::string> TappableButtons();

/// Pixels from the bottom left.
struct TouchTarget {
  Vec2 centre{0};
  /// Set when it is scrolled out of view: a drag that brings it nearer.
  std::optional<Vec2> scrollFrom;
  Vec2 scrollTo{0};
};

/// The frontmost shown object of that name that no pop-up shuts off. "Parent/Name" asks for one below a "Parent".
std::optional<TouchTarget> FindTouchTarget(std::string_view name);

}  // namespace hn
