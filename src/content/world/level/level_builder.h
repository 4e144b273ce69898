#pragma once

#include "content/world/format/layout.h"
#include "engine/scene/object.h"

namespace hn::world {

/// Fills `root`, which stands at the origin, with all that a level adds to its building: its manager, the spawner,
/// the pallets, the props and the scenery.
void BuildLevel(Object& root, const LevelFile& level, const Layout& layout);

}  // namespace hn::world
