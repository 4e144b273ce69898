#pragma once

#include "content/world/level/site.h"
#include "content/world/solution.h"
#include "levels/delivery/level_manager.h"

namespace hn::world {

/// The level's manager with all that it watches over: pallets, places, checkpoints, letters, obstacles, parking.
/// It comes last, when everything that a difficulty may hide stands.
void BuildJob(Site& site);

void BuildSurvival(Site& site, LevelManager& manager);
/// Turns the plan's spare pallets, spare places, letters, cones and trip obstacles into slots.
void BuildRandomSlots(Site& site, LevelManager& manager);

/// The steps of the level's `solve` lines. The pallets must have been built.
std::vector<SolutionStep> ReadSolution(const Site& site);

}  // namespace hn::world
