#pragma once

#include <map>

#include "content/world/format/layout.h"
#include "content/world/pieces.h"

namespace hn::world {

/// A level while it is being built: what it is made from, and where each kind of object goes.
struct Site {
  Site(Object& root, const LevelFile& level, const Layout& layout);

  /// The parent of a thing that moves or comes and goes.
  Object& PropsFor(const Placement& thing);
  /// The parent of a thing that stands still.
  Object& SceneryFor(const Placement& thing);
  /// A new object in the thing's place.
  Object& AddProp(const Placement& thing, std::string name);

  const LevelFile& level;
  const WarehouseFile& warehouse;
  const Layout& layout;

  Object& root;
  Object& scenery;
  Object& props;
  Object& hardOnly;
  /// Each child holds one thing that easy leaves out, or one extra of a random delivery.
  Object& optional;

  std::map<const Placement*, Object*> pallets;
  /// The cabs that stand on wheels.
  std::map<const Placement*, Object*> vehicles;
};

}  // namespace hn::world
