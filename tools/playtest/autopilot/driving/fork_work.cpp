#include "playtest/autopilot/driving/fork_work.h"

#include <optional>

#include <fmt/format.h>

#include "levels/delivery/paleta_dolna.h"
#include "playtest/autopilot/failure.h"

namespace hn::autopilot {
namespace {

constexpr float kDockingSpeed = 1.0f;
constexpr float kBackingSpeed = 1.3f;
/// How much further in the forks go when a pallet does not come up with them.
constexpr float kNudge = 0.2f;
/// How much higher the forks go when a pallet on them has not counted as lifted.
constexpr float kLiftMore = 0.1f;
constexpr int kMostLineUps = 4;
/// Seconds. About what a gap long enough to lift in a shuttle's path costs in waiting.
constexpr float kInAShuttlesWay = 8;
// How far off the line the tips of the tines may be at a dock's mouth.
constexpr float kPocketTolerance = 0.08f;
constexpr float kPlaceTolerance = 0.1f;
/// How near the mouth of a dock the truck must stand to begin, and how far past it it may back up to it.
constexpr float kAtMouth = 0.1f;
constexpr float kOverrun = 0.6f;
/// Metres between the backrest and a load that must be pushed back to it.
constexpr float kFarOutOnTheTines = 0.4f;
/// The truck drives off once its forks are lower than this.
constexpr float kSafeLift = 1.4f;
/// Seconds to back out of a dock and turn away.
constexpr float kClearingADock = 10;
constexpr float kLongestWaitForAShuttle = 60;

}  // namespace

Dock ForkWork::LineUp(const std::string& name, const std::function<Docks(const DockFinder&)>& find, float tolerance) {
  Truck& truck = _cab.truck;
  for (int attempt = 0;; ++attempt) {
    const Surroundings surroundings = _navigator.Survey();
    const ObstacleMap map = surroundings.Map();
    const Docks docks = find(DockFinder(truck, surroundings, map));
    if (docks.open.empty()) throw Failure(fmt::format("cannot get at {}{}", name, docks.reasons));

    // How far past the dock's mouth the truck stands, if it is on the line into the dock.
    const auto pastMouth = [&](const Dock& dock) -> std::optional<float> {
      const Pose pose = truck.GetPose();
      const Vec2 axle = dock.Mouth().ToLocal(pose.position);
      const Vec2 tips = dock.Mouth().ToLocal(pose.Ahead(truck.GetMeasures().tines.max.z).position);
      if (std::max(std::abs(axle.x), std::abs(tips.x)) >= tolerance || tips.y <= axle.y) return std::nullopt;
      return axle.y;
    };
    for (const Dock& dock : docks.open) {
      auto past = pastMouth(dock);
      // A strong truck may run on a little at the end of a trip: it backs up the line rather than go round again.
      if (past && *past > kAtMouth && *past < kOverrun) {
        Helm(_cab).DriveStraight(dock.Mouth(), kDockingSpeed / 2);
        past = pastMouth(dock);
      }
      if (!past || std::abs(*past) > kAtMouth) continue;
      _cab.SetLift(dock.lift);
      return dock;
    }
    if (attempt == kMostLineUps) throw Failure(fmt::format("cannot line up with {}", name));
    std::vector<Goal> goals = docks.Goals(map, truck.GetFootprint());
    // Lifting in a shuttle's path waits for a gap long enough for all of it.
    for (Goal& goal : goals) {
      if (_cab.traffic.BlocksAShuttle(truck.GetFootprint(), docks.open[goal.tag].pose)) goal.seconds += kInAShuttlesWay;
    }
    // A load may hang over the place, and is drawn clear before the truck shunts about.
    if (attempt > 0 && truck.Load()) BackOut(0);
    const Trip trip{.destination = name, .goals = goals, .liftAt = [&](int tag) { return docks.open[tag].lift; }};
    try {
      _navigator.Drive(trip);
    } catch (const Failure&) {
      // A load that shifted on the way needs docks of its own.
      if (!truck.Load()) throw;
    }
  }
}

void ForkWork::Enter(const Dock& dock, const std::string& name, const std::function<bool()>& done) {
  if (Helm(_cab).DriveStraight(dock.pose, kDockingSpeed, done)) return;
  Helm(_cab).DriveStraight(dock.Mouth(), kBackingSpeed);
  throw Failure(fmt::format("something stops the truck just short of {}", name));
}

void ForkWork::BackOut(float least) {
  Truck& truck = _cab.truck;
  _cab.surroundings.Update();
  const ObstacleMap map = _cab.surroundings.Map();
  const Footprint footprint = truck.GetFootprint();
  const Pose pose = truck.GetPose();
  float best = least;
  for (float back = least, most = -1; back < least + 3 && most < Road::kMargin + 0.04f; back += 0.04f) {
    const float clearance = map.Clearance(footprint, pose.Ahead(-back));
    if (clearance <= most) continue;
    most = clearance;
    best = back;
  }
  // With its forks high at a shelf, the truck backs out and then stands while they come down. In a shuttle's path it
  // would be shoved into the rack: from where it stands, out of the shuttle's way, it waits for the shuttle to pass.
  const Pose backed = pose.Ahead(-best);
  if (truck.Lift() > kSafeLift && !_cab.traffic.ShuttleComes(footprint, pose, kClearingADock, true)) {
    _cab.WaitUntil([&] { return !_cab.traffic.ShuttleComes(footprint, backed, kClearingADock); },
                   kLongestWaitForAShuttle);
  }
  Helm(_cab).DriveStraight(backed, kBackingSpeed);
  truck.wantedLift = Truck::kTravelLift;
  _cab.WaitUntil([&] { return truck.Lift() < kSafeLift; }, 6);
}

void ForkWork::PickUp(Object& pallet) {
  Truck& truck = _cab.truck;
  const std::string name = Describe(pallet);
  const Dock dock = LineUp(
      name, [&](const DockFinder& finder) { return finder.ToPickUp(pallet); }, kPocketTolerance);
  Enter(dock, name);

  const float ground = truck.GetObject().Position().y;
  const paletaDolna& contact = *pallet.Get<paletaDolna>();
  const auto isUp = [&] { return contact.IsPicked() && pallet.Position().y > ground + dock.lift + 0.04f; };
  const auto lifts = [&] {
    truck.wantedLift = dock.lift + dock.liftOff;
    // A loot pallet vanishes when it is lifted.
    const auto held = [&] { return !pallet.IsActive() || (isUp() && truck.IsLiftAt(truck.wantedLift)); };
    if (_cab.WaitUntil(held, 4)) return true;
    // Fast forks may stop before the pallet counts as lifted, and then it rests on them: a little higher counts it.
    if (!contact.IsTouching() || pallet.Position().y < ground + dock.lift + 0.04f) return false;
    truck.wantedLift += kLiftMore;
    return _cab.WaitUntil(held, 2);
  };
  if (!lifts()) {
    // Short of the backrest the pallet is not held: down again, and a little further in.
    _cab.SetLift(dock.lift);
    Helm(_cab).DriveStraight(truck.GetPose().Ahead(kNudge), kDockingSpeed / 2);
    if (!lifts()) {
      _cab.SetLift(dock.lift);
      BackOut(dock.length + kNudge);
      throw Failure(fmt::format("{} does not come up with the forks", name));
    }
  }
  if (pallet.IsActive()) truck.SetLoad(&pallet);
  // Off the floor it may be free as it is; off anything else it must first be drawn clear.
  BackOut(0);
}

void ForkWork::SetDown(const Transform& place, const std::string& name, const DockFilter& filter) {
  Truck& truck = _cab.truck;
  Object& load = *truck.Load();
  const auto find = [&](const DockFinder& finder) {
    if (!load.Get<paletaDolna>()->IsTouching()) {
      truck.SetLoad(nullptr);
      throw Failure(fmt::format("{} fell off the forks", Describe(load)));
    }
    const float skew = Wrapped(2 * (Pose::Of(load.World()).heading - truck.GetPose().heading)) / 2;
    Docks docks = finder.ToSetDown(place, truck.LoadBounds(), skew);
    if (filter && std::ranges::any_of(docks.open, filter)) std::erase_if(docks.open, std::not_fn(filter));
    return docks;
  };
  // So far out, a load would tip off the place.
  if (IsFarOut()) Reseat();
  Dock dock = LineUp(name, find, kPlaceTolerance);
  if (IsFarOut()) {
    // It may hang over the place.
    BackOut(0);
    Reseat();
    dock = LineUp(name, find, kPlaceTolerance);
  }
  Enter(dock, name);

  // The forks sink until they hang free in the pockets, however far the place gives way.
  const auto isFree = [&] {
    truck.wantedLift = std::max(load.Position().y - truck.GetObject().Position().y, 0.0f);
    return truck.IsLiftAt(truck.wantedLift);
  };
  truck.wantedLift = dock.lift - dock.liftOff;
  _cab.WaitUntil([&] { return truck.Lift() < truck.wantedLift + 0.03f; }, 2);
  _cab.WaitUntil(isFree, 3);
  const float inside = truck.GetMeasures().tines.max.z - truck.LoadBounds().min.z;
  truck.SetLoad(nullptr);
  BackOut(inside + 0.05f);
}

bool ForkWork::IsFarOut() const {
  return _cab.truck.LoadBounds().min.z - _cab.truck.GetMeasures().backrest.max.z > kFarOutOnTheTines;
}

void ForkWork::Reseat() {
  Truck& truck = _cab.truck;
  const float out = truck.LoadBounds().min.z - truck.GetMeasures().backrest.max.z - DockFinder::kHeelGap;
  // Resting on the floor, the pallet stays put while the tines slide in under it.
  _cab.SetLift(0);
  Helm(_cab).DriveStraight(truck.GetPose().Ahead(out), kDockingSpeed / 2);
  _cab.SetLift(Truck::kTravelLift);
  // The game counts the pallet as lifted only after a moment off the floor; driving off sooner, it seems to have
  // fallen off.
  if (const auto* pallet = truck.Load()->Get<paletaDolna>()) {
    _cab.WaitUntil([&] { return pallet->IsPicked(); }, 2);
  }
}

void ForkWork::SetDownHere() {
  Truck& truck = _cab.truck;
  Object& load = *truck.Load();
  truck.wantedLift = 0;
  _cab.WaitUntil([&] { return !load.Get<paletaDolna>()->IsTouching() || truck.IsLiftAt(0); }, 6);
  const float inside = truck.GetMeasures().tines.max.z - truck.LoadBounds().min.z;
  truck.SetLoad(nullptr);
  BackOut(inside + 0.05f);
}

void ForkWork::Touch(const Object& thing, const Bounds& bounds, const std::function<bool()>& done) {
  const std::string name = Describe(thing);
  const Dock dock = LineUp(
      name, [&](const DockFinder& finder) { return finder.ToTouch(bounds); }, kPlaceTolerance);
  Enter(dock, name, done);
  const bool touched = _cab.WaitUntil(done, 0.3f);
  BackOut(0);
  if (!touched) throw Failure(fmt::format("{} does not react to the forks", name));
}

}  // namespace hn::autopilot
