#pragma once

#include "content/world/level/site.h"

namespace hn::world {

/// A worker who stays in one place and fidgets.
void BuildBystander(Site& site, const Placement& worker);
void BuildWalker(Site& site, const Route& route);
/// A pallet on a shuttle.
void BuildMover(Site& site, const Route& route);

}  // namespace hn::world
