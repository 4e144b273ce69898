#pragma once

#include "content/world/format/layout.h"

namespace hn::world {

/// Throws a `ContentError` for a level that lacks what its mode needs, or whose job plainly cannot be done.
void CheckLevel(const LevelFile& level, const Layout& layout);

/// The pallets of the job, from `a` on.
std::vector<const Placement*> JobPallets(const Layout& layout);
/// The place of a pallet of the job; null when it has none.
const Placement* PlaceOf(const Layout& layout, char palletSymbol);
/// The things of a random delivery that its symbol marks as slots.
std::vector<const Placement*> SlotsOf(const Layout& layout, char symbol);

// What the symbols of the obstacles mean in a random delivery.
inline constexpr char kConeSlot = 'x';
inline constexpr char kTripSlot = 'y';

}  // namespace hn::world
