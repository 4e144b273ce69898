#pragma once

#include <functional>
#include <string_view>

#include "engine/input/input.h"

namespace hn {

/// A control's value; one-dimensional controls give it in x.
using ControlReader = std::function<Vec2(const InputState&)>;

struct BoundControl {
  /// "Gamepad", "Keyboard" and so on.
  std::string_view device;
  ControlReader read;
};

/// The controls behind a path such as "<Gamepad>/leftStick/x", "<Keyboard>/w" or "*/{Submit}". None for a device
/// that we never see as its own: joysticks and vendors' pads all arrive as the gamepad.
std::vector<BoundControl> ResolveBindingPath(std::string_view path);

}  // namespace hn
