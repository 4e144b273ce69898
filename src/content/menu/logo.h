#pragma once

#include "content/ui/kit.h"

namespace hn {

/// The game's name over a hazard band, 760 x 240.
kit::Node AddLogo(kit::Node parent);

}  // namespace hn
