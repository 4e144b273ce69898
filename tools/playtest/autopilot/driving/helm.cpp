#include "playtest/autopilot/driving/helm.h"

namespace hn::autopilot {
namespace {

constexpr float kLookAroundEvery = 0.25f;
/// How long it gives way before it looks for a way round.
constexpr float kPatience = 2.5f;
/// For a gap among people who do not stop.
constexpr float kLongestWait = 45;
constexpr float kDockingSeconds = 6;
constexpr float kLostTrack = 0.3f;
/// Metres before the end of a trip at which the forks start to move.
constexpr float kLiftAhead = 3.5f;
/// Forks this much above the travelling height count as raised.
constexpr float kLiftSlack = 0.3f;
/// How far back, and how fast, a load is drawn off what it hangs over.
constexpr float kLongestDrawBack = 1.5f;
constexpr float kDrawBackSpeed = 0.5f;
constexpr float kNoCap = 100;
/// Seconds by which a load for a high shelf should be up before the truck gets there.
constexpr float kRaisedAhead = 0.5f;
/// m/s. About what a truck makes with its forks raised, for it may run on past the speed it is asked for.
constexpr float kRaisedSpeed = 1.5f;

/// Raised forks make a truck top-heavy.
float SpeedWithLift(float lift) { return lift > 1.3f ? 0.9f : lift > 0.7f ? 1.6f : kNoCap; }

/// Notices a truck that pushes and does not move.
class StallWatch {
public:
  bool HasStalled(const Truck& truck) {
    _seconds = truck.wantedSpeed != 0 && std::abs(truck.Speed()) < 0.05f ? _seconds + Driver::kFrame : 0;
    return _seconds > 1.5f;
  }

private:
  float _seconds = 0;
};

}  // namespace

Helm::Outcome Helm::Follow(const Plan& plan, const Trip& trip) {
  Truck& truck = _cab.truck;
  const Footprint footprint = truck.GetFootprint();
  const Handling handling = truck.GetHandling();
  const ObstacleMap map = _cab.surroundings.Map();
  Follower follower(truck, plan.path,
                    [&](const Pose& pose) { return handling.SpeedInGap(map.Clearance(footprint, pose)); });

  truck.wantedLift = Truck::kTravelLift;
  // Forks left up by a dock that did not work out come down before the way swings them into what they would not
  // clear; a load that hangs over something is first drawn back off it.
  if (const float lift = truck.Lift(); lift > Truck::kTravelLift + kLiftSlack && !HasHeadroom(follower.Ahead(), lift)) {
    const Pose pose = truck.GetPose();
    for (float back = 0; back <= kLongestDrawBack; back += 0.1f) {
      const Follower::Mark at{.pose = pose.Ahead(-back)};
      if (!HasHeadroom({&at, 1}, lift)) continue;
      if (back > 0) DriveStraight(at.pose, kDrawBackSpeed);
      break;
    }
    truck.wantedLift = Truck::kTravelLift;
    _cab.WaitUntil([&] { return truck.Lift() < Truck::kTravelLift + kLiftSlack; }, 6);
    if (glm::distance(pose.position, truck.GetPose().position) > kLostTrack / 2) return Outcome::Replan;
  }
  bool liftDecided = !trip.liftAt;
  float nextLook = _cab.Seconds();
  float heldUp = 0;
  for (StallWatch watch; !follower.HasArrived() && !(trip.done && trip.done()); _cab.Tick()) {
    if (watch.HasStalled(truck)) return Outcome::Stalled;
    if (_cab.Seconds() >= nextLook) {
      nextLook += kLookAroundEvery;
      if (!IsStillFree(follower.Ahead())) return Outcome::Replan;
    }
    if (!liftDecided && follower.Remaining() < LiftAhead(trip.liftAt(plan.tag))) {
      liftDecided = true;
      if (HasHeadroom(follower.Ahead(), trip.liftAt(plan.tag))) truck.wantedLift = trip.liftAt(plan.tag);
    }
    const bool givesWay = _cab.traffic.MustGiveWay(footprint, follower.Ahead());
    // Waiting where a shuttle will run into it, the truck would only be shoved along: it gets out of the way at once.
    if (givesWay && !trip.aside && _cab.traffic.ShuttleComes(footprint, truck.GetPose(), Traffic::kShuttleForesight)) {
      return Outcome::Replan;
    }
    const float crossing = _cab.traffic.SpeedToCross(footprint, follower.Ahead(), trip.liftAt ? kDockingSeconds : 0);
    heldUp = givesWay        ? heldUp + Driver::kFrame
             : crossing == 0 ? heldUp + Driver::kFrame * kPatience / kLongestWait
                             : 0;
    follower.Steer(givesWay ? 0 : std::min(crossing, SpeedWithLift(truck.Lift())));
    if (heldUp > kPatience || follower.Error() > kLostTrack) return Outcome::Replan;
  }
  // Cut short, it keeps to the path while it brakes.
  for (; !follower.HasArrived() && std::abs(truck.Speed()) > 0.03f; _cab.Tick()) follower.Steer(0);
  return Outcome::Arrived;
}

float Helm::LiftAhead(float lift) const {
  const Truck& truck = _cab.truck;
  // A load for a shelf above the cab goes up early enough to be there before the truck is. Still rising as the truck
  // stops at the rack, it pitches forward under the shelf's beam, which the map, drawn no higher than the cab, leaves
  // out.
  if (!truck.Load() || lift <= truck.GetMeasures().body.max.y) return kLiftAhead;
  return std::max(kLiftAhead, (truck.SecondsToRaise(lift) + kRaisedAhead) * kRaisedSpeed);
}

bool Helm::IsStillFree(std::span<const Follower::Mark> ahead) {
  if (!_cab.surroundings.Update()) return true;
  const ObstacleMap map = _cab.surroundings.Map();
  const Footprint footprint = _cab.truck.GetFootprint();
  // What is far off may well have moved on by the time the truck gets there.
  for (std::size_t i = 4; i < ahead.size() && ahead[i].along - ahead[0].along < 6; i += 4) {
    if (map.Clearance(footprint, ahead[i].pose) < Road::kMargin / 3) return false;
  }
  return true;
}

bool Helm::HasHeadroom(std::span<const Follower::Mark> ahead, float lift) const {
  const Truck& truck = _cab.truck;
  Bounds forks = truck.GetMeasures().tines;
  forks.Add(truck.GetMeasures().backrest);
  forks.Add(truck.LoadBounds());
  forks.min.y += std::min(lift, Truck::kTravelLift);
  forks.max.y += lift;
  const float ground = truck.GetObject().Position().y;
  for (std::size_t i = 0; i < ahead.size(); i += 6) {
    const Pose& pose = ahead[i].pose;
    const Vec3 centre = Raised(pose.ToWorld(Flat(forks.Center())), ground + forks.Center().y);
    const bool level =
        std::abs(_cab.surroundings.GetTerrain().HeightAt(pose.position).value_or(ground) - ground) < 0.03f;
    if (!level || _cab.surroundings.FindIn({BoxShape{forks.Size()}, centre, pose.Rotation()})) return false;
  }
  return true;
}

bool Helm::DriveStraight(const Pose& end, float speed, const std::function<bool()>& done) {
  Truck& truck = _cab.truck;
  const float length = -end.ToLocal(truck.GetPose().position).y;
  const Footprint footprint = truck.GetFootprint();
  Follower follower(truck, {end.Ahead(-length), {{0, length}}},
                    [&](const Pose&) { return std::min(speed, truck.speedLimit); });
  const float giveUp = _cab.Seconds() + 30;
  for (StallWatch watch; !follower.HasArrived() && !(done && done()); _cab.Tick()) {
    if (watch.HasStalled(truck) || _cab.Seconds() > giveUp) return false;
    follower.Steer(_cab.traffic.MustGiveWay(footprint, follower.Ahead()) ? 0 : speed);
  }
  _cab.Stop();
  return true;
}

}  // namespace hn::autopilot
