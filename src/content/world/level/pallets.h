#pragma once

#include "content/world/level/site.h"

namespace hn::world {

/// A pallet with its load. Forks enter along its z; its origin is under its middle.
Object& AddPallet(Object& parent, const Thing& load, Vec3 position = Vec3(0), Quat rotation = kNoRotation);

/// The marker of a pallet that carries `load`.
Object& AddPalletMarker(Object& parent, const Thing& load);

/// A delivery location. Its forward is the way a forklift looks when it sets a pallet down there.
Object& AddDeliveryLocation(Site& site, const Placement& place);

}  // namespace hn::world
