#include "playtest/autopilot/driving/navigator.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "levels/delivery/finish_line.h"
#include "levels/delivery/paleta_dolna.h"
#include "playtest/autopilot/failure.h"

namespace hn::autopilot {
namespace {

constexpr int kMostPlans = 25;
constexpr int kMostStalls = 3;
constexpr int kMostWaits = 8;
/// Replans in a row while someone waits for the truck to leave his way.
constexpr int kMostStandOffs = 3;
/// Seconds it stands where a shuttle will run into it, when it cannot get out of its way.
constexpr float kCornered = 2.5f;
/// Crossing it in passing would end the level early. Tells whether it is there.
bool AddParking(ObstacleMap& map, const Object* except) {
  const auto* parking = Scenes().FindComponent<FinishLine>();
  if (!parking || &parking->Owner() == except) return false;
  map.Add(Outline(parking->Owner().Get<Collider>()->Placed().Corners()));
  return true;
}

}  // namespace

Surroundings Navigator::Survey() {
  _cab.surroundings.Update();
  Surroundings opened = _cab.surroundings;
  _doors.RemoveFrom(opened);
  return opened;
}

std::optional<Plan> Navigator::PlanFor(const Trip& trip) {
  const Truck& truck = _cab.truck;
  const Footprint footprint = truck.GetFootprint();
  const auto plan = [&](const ObstacleMap& map) {
    _deadEnd.reset();
    std::vector<Goal> goals = trip.goals;
    DropCramped(goals, map, footprint);
    return FindPath(map, footprint, truck.GetHandling(), truck.GetPose(), goals, &_deadEnd);
  };

  _cab.surroundings.Update();
  ObstacleMap map = _cab.surroundings.Map();
  _cab.traffic.AddTo(map);
  ObstacleMap careful = map;
  const bool parkingAdded = AddParking(careful, trip.target);
  if (_doors.AddSwitches(careful, truck, trip.target) || parkingAdded) {
    if (auto found = plan(careful)) return found;
  }
  return plan(map);
}

int Navigator::Drive(const Trip& trip) {
  Truck& truck = _cab.truck;
  for (int plans = 0, stalls = 0, waits = 0, standOffs = 0; plans < kMostPlans; ++plans) {
    _cab.Stop();
    // A pallet that slid off on the way is no longer the truck's to plan round.
    if (const Object* load = truck.Load(); load && load->Get<paletaDolna>() && !load->Get<paletaDolna>()->IsPicked()) {
      truck.SetLoad(nullptr);
      throw Failure(fmt::format("{} fell off the forks", Describe(*load)));
    }
    _cab.WaitUntil([&] { return !_doors.AnyMoves(); }, 8);
    if (trip.done && trip.done()) return 0;
    const auto plan = PlanFor(trip);
    if (!plan) {
      if (BigDoor* button = _doors.SwitchToward(trip.goals, _cab.surroundings, truck.GetPose());
          button && &button->Owner() != trip.target) {
        OpenDoor(*button);
      } else if (IsShutInByTraffic(trip) && ++waits <= kMostWaits) {
        LetThrough();
        MakeWay();
        _cab.Wait(3.0f * static_cast<float>(waits));
      } else if (!_cab.surroundings.IgnoreLitter()) {
        FailForLackOfWay(trip);
      }
      continue;
    }
    log::Info("[Autopilot] {:.1f} s, at {}: {} arcs and {:.1f} s to {}", _cab.Seconds(),
              PlanPoint(truck.GetObject().Position()), plan->path.arcs.size(), plan->seconds, trip.destination);
    const auto outcome = Helm(_cab).Follow(*plan, trip);
    if (outcome == Helm::Outcome::Arrived) return plan->tag;
    // Someone who waits for the truck to leave his way waits as long as it waits for him. Mostly one of them moves on
    // soon enough; plan after plan, the truck draws back.
    const bool standsOff =
        outcome == Helm::Outcome::Replan && _cab.traffic.KeepsSomeoneWaiting(truck.GetFootprint(), truck.GetPose());
    standOffs = standsOff ? standOffs + 1 : 0;
    if (standOffs >= kMostStandOffs) {
      LetThrough();
      standOffs = 0;
    }
    // Shoved along by a shuttle, it would lose its load or be pinned: it gets out of the way first, and waits where it
    // cannot.
    if (outcome == Helm::Outcome::Replan &&
        _cab.traffic.ShuttleComes(truck.GetFootprint(), truck.GetPose(), Traffic::kShuttleForesight) && !MakeWay()) {
      _cab.Wait(kCornered);
    }
    if (outcome != Helm::Outcome::Stalled) continue;
    if (++stalls > kMostStalls) throw Failure(fmt::format("stuck on the way to {}", trip.destination));
    Helm(_cab).DriveStraight(truck.GetPose().Ahead(std::copysign(0.5f, -truck.wantedSpeed)), 0.6f);
  }
  throw Failure(fmt::format("the way to {} never stayed clear", trip.destination));
}

std::vector<Goal> Navigator::GoalsInto(const Bounds& target, const Bounds& probe) const {
  constexpr int kHeadings = 16;
  // How deep the two overlap, whatever the target's shape and however it is turned.
  constexpr float kBite = 0.2f;
  const float slack = std::min(target.Size().x, target.Size().z) / 2 - kBite;
  const Vec2 reach = glm::max(Flat(probe.Size()) / 2.0f + slack, Vec2(0));
  const Vec2 sideways(std::max(probe.Size().x / 2 + std::min(slack, 0.1f), 0.0f), 0);
  const Vec2 ahead(0, reach.y);
  const std::pair<Vec2, float> spots[] = {
      {ahead, 0},        {-ahead, 0.5f},    {Vec2(0), 0.5f}, {ahead * 0.7f + sideways, 1}, {ahead * 0.7f - sideways, 1},
      {{reach.x, 0}, 1}, {{-reach.x, 0}, 1}};
  std::vector<Goal> goals;
  for (int i = 0; i < kHeadings; ++i) {
    for (const auto& [spot, seconds] : spots) {
      Pose pose{Flat(target.Center()), 2 * kPi * static_cast<float>(i) / kHeadings};
      pose.position = pose.ToWorld(-Flat(probe.Center()) - spot);
      const auto ground = _cab.surroundings.GetTerrain().HeightAt(pose.position);
      if (ground && *ground + probe.min.y < target.max.y - 0.05f && *ground + probe.max.y > target.min.y + 0.05f) {
        goals.push_back({pose, 0, seconds});
      }
    }
  }
  return goals;
}

void Navigator::DriveInto(const Object& owner, const Bounds& target, const Bounds& probe,
                          const std::function<bool()>& done) {
  Drive({.destination = Describe(owner), .goals = GoalsInto(target, probe), .done = done, .target = &owner});
  if (_cab.WaitUntil(done, 0.3f)) return;
  // It was inside from the start, or only grazed it: out, and in again.
  std::vector<Goal> around = GoalsInto({target.min - 3.0f, target.max + 3.0f}, probe);
  std::erase_if(around, [&](const Goal& goal) {
    return _cab.truck.GetFootprint().DistanceTo(goal.pose, Flat(target.Center())) <
           glm::length(Flat(target.Size())) / 2;
  });
  Drive({.destination = "the side of " + Describe(owner), .goals = around, .done = done, .target = &owner});
  Drive({.destination = Describe(owner), .goals = GoalsInto(target, probe), .done = done, .target = &owner});
  if (!_cab.WaitUntil(done, 0.3f)) throw Failure(fmt::format("{} does not react to the truck", Describe(owner)));
}

bool Navigator::IsShutInByTraffic(const Trip& trip) const {
  const Truck& truck = _cab.truck;
  return _cab.traffic.AnyStandsForNow() &&
         FindPath(_cab.surroundings.Map(), truck.GetFootprint(), truck.GetHandling(), truck.GetPose(), trip.goals);
}

bool Navigator::MakeWay() {
  constexpr int kRange = 14;
  const Footprint footprint = _cab.truck.GetFootprint();
  const Pose here = _cab.truck.GetPose();
  ObstacleMap map = _cab.surroundings.Map();
  _cab.traffic.AddTo(map);
  if (!map.IsShunned(footprint, here)) return true;

  // A walker waits for the truck as long as the truck waits for him.
  Trip away{.aside = true};
  for (int x = -kRange; x <= kRange; ++x) {
    for (int y = -kRange; y <= kRange; ++y) {
      for (int quarter = 0; quarter < 4; ++quarter) {
        const Pose pose{glm::round(here.position) + Vec2(x, y), static_cast<float>(quarter) * kPi / 2};
        if (map.Clearance(footprint, pose) > 2 * Road::kMargin && !map.IsShunned(footprint, pose))
          away.goals.push_back({pose});
      }
    }
  }
  const auto plan = PlanFor(away);
  return plan && Helm(_cab).Follow(*plan, away) == Helm::Outcome::Arrived;
}

void Navigator::LetThrough() {
  constexpr float kStep = 0.25f;
  constexpr float kFarthest = 4;
  constexpr float kSpeed = 0.6f;
  Truck& truck = _cab.truck;
  const Footprint footprint = truck.GetFootprint();
  const Pose here = truck.GetPose();
  if (!_cab.traffic.KeepsSomeoneWaiting(footprint, here)) return;
  const ObstacleMap map = _cab.surroundings.Map();
  // It may stand too near something already, and may not come nearer.
  const float margin = std::min(Road::kMargin, map.Clearance(footprint, here) - 0.02f);
  // Straight ahead or back, the truck does not swing into the one it lets through.
  for (float distance = kStep; distance <= kFarthest; distance += kStep) {
    for (const float way : {-1.0f, 1.0f}) {
      const Pose end = here.Ahead(way * distance);
      if (_cab.traffic.KeepsSomeoneWaiting(footprint, end)) continue;
      std::vector<Follower::Mark> line;
      for (float along = 0; along <= distance; along += 0.05f) {
        line.push_back({.pose = here.Ahead(way * along), .direction = way, .along = along, .seconds = along / kSpeed});
      }
      const auto blocked = [&](const Follower::Mark& mark) { return map.Clearance(footprint, mark.pose) < margin; };
      if (std::ranges::any_of(line, blocked) || _cab.traffic.MustGiveWay(footprint, line)) continue;
      Helm(_cab).DriveStraight(end, kSpeed);
      return;
    }
  }
}

void Navigator::OpenDoor(BigDoor& button) {
  const Bounds pad = button.Owner().Get<Collider>()->Placed().GetBounds();
  DriveInto(button.Owner(), pad, _cab.truck.GetMeasures().body, [&] {
    return button._bd->_state == BigDoor::State::Opening || button._bd->_state == BigDoor::State::Open;
  });
}

void Navigator::FailForLackOfWay(const Trip& trip) const {
  const std::string why =
      _deadEnd ? "too narrow, or no room to turn, near " + PlanPoint(Raised(*_deadEnd, 0)) : "it is walled off";
  throw Failure(fmt::format("no way to {}{}: {}", trip.destination, _cab.truck.Load() ? " with a load" : "", why));
}

}  // namespace hn::autopilot
