#pragma once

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

}  // namespace hn
