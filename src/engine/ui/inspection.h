#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/control.h"
#include "engine/ui/label.h"

// What a player sees and can touch right now, for tests and tools. Lists run from the back to the front, and leave
// out whatever is behind a modal panel.
namespace hn {

std::vector<const Label*> ShownLabels();
std::vector<Control*> TappableControls();

/// The buttons and sliders that take a tap, at once or after scrolling, but that no gamepad input leads to.
std::vector<Control*> ControlsBeyondGamepad();

/// A usable control and what lies over part of it.
struct CoveredControl {
  const Control* control = nullptr;
  const Object* cover = nullptr;
};

/// The controls that lie partly under another control, under a panel that takes touches, or under a shown object
/// named in `windows` (which take no touches but hide what is beneath them).
std::vector<CoveredControl> CoveredControls(std::span<const std::string_view> windows);

}  // namespace hn
