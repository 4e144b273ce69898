/*
 * Turns a level's layout into objects under one root, by way of a shared Site that the builders
 * add to. The spawner comes first, then the placements by their roles, then the routes of walkers
 * and movers, the snow, the wall dressing and the paint. The job comes last and hands the manager
 * what the others have put into the site.
 */
#include "content/world/level/level_builder.h"

#include "content/world/level/finds.h"
#include "content/world/level/job.h"
#include "content/world/level/machines.h"
#include "content/world/level/people.h"
#include "content/world/level/scenery.h"
#include "engine/scene/application.h"
#include "levels/camera/ui_camera_rotate_drag.h"

namespace hn::world {
namespace {

/// A forklift's origin, under its front axle, lies this far ahead of its middle.
constexpr float kAxleAhead = 0.25f;

// The level must have a start. The spawn point lies 0.25 ahead of it, so that the forklift's
// middle, not its axle, stands on the start.
void AddSpawner(Site& site) {
  const Placement& start = *site.layout.With(Role::Start).front();
  site.root.AddChild("ForkliftSpawner", start.position, start.Rotation()).AddChild("Spawn", kForward * kAxleAhead);
  // The camera rig may be missing, and then there is nothing to tell. Any ground but the yard
  // counts as inside.
  if (auto* rig = Scenes().FindComponent<UICameraRotateDrag>()) {
    rig->walls._playerIsInsideOfTheWarehouse = site.warehouse.ground[start.cell] != Ground::Yard;
  }
}

void Build(Site& site, const Placement& thing) {
  switch (thing.GetRole()) {
    case Role::Scenery:
    case Role::Paint: return BuildFixture(site, thing);
    // A cab with wheels is built as a vehicle, one without as a plain fixture.
    case Role::Cab: return thing.thing->wheels ? BuildVehicle(site, thing) : BuildFixture(site, thing);
    case Role::Wall:
    case Role::Fence: return BuildPartition(site, thing);
    case Role::Stock: return BuildStock(site, thing);
    case Role::Rack: return BuildRack(site, thing);
    case Role::Deck: return BuildDeck(site, thing);
    case Role::Ramp: return BuildRamp(site, thing);
    case Role::Trailer: return BuildTrailer(site, thing);
    case Role::Conveyor: return BuildConveyor(site, thing);
    case Role::Rollers: return BuildRollers(site, thing);
    case Role::Door: return BuildDoor(site, thing);
    case Role::Barrier: return BuildBarrier(site, thing);
    case Role::Scales: return BuildScales(site, thing);
    case Role::Gate: return BuildGate(site, thing);
    case Role::Poster: return BuildPoster(site, thing);
    case Role::Loose: return BuildLoose(site, thing);
    case Role::Snowball: return BuildSnowball(site, thing);
    case Role::Pin: return BuildPin(site, thing);
    case Role::Ball: return BuildBall(site, thing);
    case Role::Basket: return BuildBasket(site, thing);
    case Role::Zone: return BuildZone(site, thing);
    case Role::Worker: return BuildBystander(site, thing);
    default: return;  // Part of the job, or built with its partner.
  }
}

}  // namespace

void BuildLevel(Object& root, const LevelFile& level, const Layout& layout) {
  Site site(root, level, layout);
  AddSpawner(site);
  for (const Placement& thing : layout.All()) Build(site, thing);
  for (const Route& route : level.walkers) BuildWalker(site, route);
  for (const Route& route : level.movers) BuildMover(site, route);
  BuildSnow(site);
  // The fixtures join the scenery here, so MakeSeeThrough has to follow. The paint hangs from the
  // root and is not part of the scenery.
  DressWalls(site);
  MakeSeeThrough(site.scenery);
  PaintFloor(site);
  BuildJob(site);
}

}  // namespace hn::world
