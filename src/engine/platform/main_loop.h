#pragma once

#include "engine/platform/window.h"

namespace hn {

/// Steps and draws the current run in `window`, at its target frame rate, until it quits.
void RunMainLoop(Window& window);

}  // namespace hn
