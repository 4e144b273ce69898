#include "content/world/level/people.h"

#include "content/figures/figures.h"
#include "engine/physics/rigid_body.h"
#include "levels/ambience/human_animated_base.h"
#include "levels/ambience/moving_pallet.h"
#include "levels/props/small_props.h"
#include "levels/rodeo/rodeo_props.h"
#include "levels/survival/special_survival_disable_object.h"

namespace hn::world {
namespace {

constexpr float kShuttleHeight = 0.26f;

/// In a rodeo a touch fails the run. Elsewhere a worker is solid, and walks on whatever is in the way.
HumanAnimatedBase& AddWorker(Site& site, Object& parent, Vec3 position, Quat rotation) {
  Object& walker = parent.AddChild("Walker");
  HumanAnimatedBase& human = walker.Add<HumanAnimatedBase>();
  const WorkerFigure figure = AddWorkerFigure(walker, Dice(CellAt(position), site.level.idea.file).Roll());
  Object& body = *figure.figure;
  body.SetLocal({position, rotation});
  human._BaseTransform = body;
  human._carryObject = figure.carryObject;
  human._carryBigObject = figure.carryBigObject;

  const bool rodeo = IsRodeo(site.level.mode);
  body.Add<RigidBody>().isKinematic = true;
  body.Add<Collider>(CylinderShape{0.28f, 1.7f}, kUp * 0.87f, rodeo ? ColliderKind::Trigger : ColliderKind::Solid);
  if (rodeo) {
    body.Add<RodeoHuman>();
  } else {
    human._guard = body.Add<PushGuard>();
  }
  return human;
}

void AddWalkPoint(HumanAnimatedBase& human, const Stop& stop, Vec3 position) {
  walkPoint& point = human.Owner().AddChild("WalkPoint", position).Add<walkPoint>();
  point._walkPointBehaviourChangeTo = stop.gait;
  point._walkPointidleBreak = stop.gesture;
  point._walkPointWaitTime = stop.wait;
  human._waypoints.emplace_back(point);
}

/// A route keeps the height at which it starts.
Vec3 OnRoute(const Site& site, const Route& route, const Stop& stop) {
  return stop.position + kUp * site.layout.OnFloor(route.stops.front().position).y;
}

Quat StartHeading(const Route& route) { return LookRotation(route.stops[1].position - route.stops[0].position); }

}  // namespace

void BuildBystander(Site& site, const Placement& worker) {
  HumanAnimatedBase& human = AddWorker(site, site.PropsFor(worker), worker.position, worker.Rotation());
  // Nobody stands about in a hall where pallets fall from the roof.
  human.Owner().Add<SpecialSurvivalDisableObject>();
  // He waves once, when a forklift first drives up to him. The box floats above the pallets on the floor, at the
  // height of a forklift's roof. In a rodeo any touch of him fails the run, so there he does not greet.
  if (!IsRodeo(site.level.mode)) {
    Object& figure = *human._BaseTransform;
    Object& greeting = figure.AddChild("Greeting");
    AddBox(greeting, {2.4f, 1.2f, 3}, {0, 2, 2}, ColliderKind::Trigger);
    AnimationTrigger& wave = greeting.Add<AnimationTrigger>();
    wave._animator = figure.Get<Animator>();
    wave._animationToPlay = "Wave";
  }
  human._behaviour = HumanAnimatedBase::Behaviour::Standing;
  human._loop = true;
  const Stop stop{.gait = walkPoint::WalkPointBehaviour::Standing,
                  .gesture = walkPoint::WalkPointIdleBreak::Random,
                  .wait = 6 + Dice(worker.cell, "pause").Spread(2)};
  AddWalkPoint(human, stop, worker.position + worker.Rotation() * kForward * 0.3f);
}

void BuildWalker(Site& site, const Route& route) {
  HumanAnimatedBase& human =
      AddWorker(site, site.props, OnRoute(site, route, route.stops.front()), StartHeading(route));
  human._loop = route.ending == Route::Ending::Loop;
  human._pingpong = route.ending == Route::Ending::TurnBack;
  for (const Stop& stop : route.stops) AddWalkPoint(human, stop, OnRoute(site, route, stop));
}

void BuildMover(Site& site, const Route& route) {
  Object& track = site.props.AddChild("PalletPath");
  PalletMoverBase& path = track.Add<PalletMoverBase>();
  path._loop = route.ending == Route::Ending::Loop;
  path._pingpong = route.ending == Route::Ending::TurnBack;
  for (const Stop& stop : route.stops)
    path._waypoints.emplace_back(track.AddChild("Waypoint", OnRoute(site, route, stop)));

  const Vec3 start = OnRoute(site, route, route.stops.front());
  Object& shuttle = AddPiece(track, "shuttle", start, StartHeading(route));
  AddPiece(shuttle, "pallet", kUp * kShuttleHeight);
  AddPiece(shuttle, Dice(CellAt(start), "mover").Pick(site.level.furnishing.stock)->model,
           kUp * (kShuttleHeight + kPalletHeight));
  shuttle.Add<RigidBody>().isKinematic = true;
  shuttle.Add<Collider>(CylinderShape{0.78f, 1.1f}, kUp * 0.57f);
  movingPallet& mover = shuttle.Add<movingPallet>();
  mover._pmb = path;
  mover.speed = route.speed;
  mover._guard = shuttle.Add<PushGuard>();
}

}  // namespace hn::world
