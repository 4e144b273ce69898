#pragma once

#include "content/world/level/site.h"

// What stands still in a level.
namespace hn::world {

void BuildFixture(Site& site, const Placement& thing);
/// A parked vehicle on sprung wheels, whose wheel models follow them.
void BuildVehicle(Site& site, const Placement& spot);
/// A wall or a fence that the level adds to its building.
void BuildPartition(Site& site, const Placement& piece);
void BuildStock(Site& site, const Placement& stack);
void BuildRack(Site& site, const Placement& rack);
void BuildDeck(Site& site, const Placement& deck);
void BuildRamp(Site& site, const Placement& ramp);
void BuildTrailer(Site& site, const Placement& trailer);

/// Furnishes the strip between the walls and the first free cells, which no job needs.
void DressWalls(Site& site);
/// Lines round what is solid, stripes at the doors, lanes, and the marks of use.
void PaintFloor(Site& site);

}  // namespace hn::world
