#pragma once

#include "content/world/level/site.h"

namespace hn::world {

/// Builds the whole line from its first cell; any other cell adds nothing.
void BuildConveyor(Site& site, const Placement& cell);
void BuildRollers(Site& site, const Placement& cell);

/// With the switches of its number.
void BuildDoor(Site& site, const Placement& door);
/// With the plates of its number.
void BuildBarrier(Site& site, const Placement& barrier);
void BuildScales(Site& site, const Placement& scales);
void BuildGate(Site& site, const Placement& gate);

}  // namespace hn::world
