#pragma once

#include "content/world/level/site.h"

// What a forklift can collect, knock over or play with.
namespace hn::world {

/// The letter at `index` of the warehouse's word.
Object& AddLetter(Site& site, Object& parent, int index, Vec3 position);
void BuildPoster(Site& site, const Placement& poster);

/// Something that costs a crash.
Object& AddObstacle(Object& parent, const Thing& thing, Vec3 position, Quat rotation);
/// Something that may be pushed about for free.
void BuildLoose(Site& site, const Placement& thing);

/// The snow on the ground.
void BuildSnow(Site& site);
void BuildSnowball(Site& site, const Placement& ball);

void BuildPin(Site& site, const Placement& pin);
void BuildBall(Site& site, const Placement& ball);
void BuildBasket(Site& site, const Placement& basket);
void BuildZone(Site& site, const Placement& zone);

}  // namespace hn::world
