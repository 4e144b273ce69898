#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/ui/control.h"
#include "engine/ui/label.h"

// What a player sees and can touch right now, for tests and tools. Lists run from the back to the front, and leave
// out whatever is behind a modal panel.
namespace hn {

std::vector<const Label*> ShownLabels();
std::vector<Control*> TappableControls();

/// The frontmost object of that name that is on the screen, or null.
Object* FindVisible(std::string_view name);
/// The centre of the visible part of an object, in pixels from the bottom left corner; nothing when none is visible.
std::optional<Vec2> ScreenCentreOf(const Object& object);

/// The buttons and sliders that take a tap, at once or after scrolling, but that no gamepad input leads to.
std::vector<Control*> ControlsBeyondGamepad();

}  // namespace hn
