#include "playtest/autopilot/jobs/survival.h"

#include <limits>

#include "engine/physics/rigid_body.h"
#include "levels/delivery/paleta_dolna.h"
#include "playtest/autopilot/failure.h"
#include "playtest/autopilot/planning/planner.h"

namespace hn::autopilot {
namespace {

/// What a falling pallet needs.
constexpr Vec3 kDropZone{1.3f, 1, 1.1f};
/// A pallet nearer than this to a drop point would be hit.
constexpr float kDropRadius = 1.6f;
// The lane in front of a drop point, and the turning room around it.
constexpr float kLaneLength = 4.5f;
constexpr float kLaneRadius = 2.6f;
constexpr float kLongestLull = 120;
/// A stowed pallet is set down from the side that it faces, where it can be.
constexpr float kHeadOn = 0.9f;

}  // namespace

Survival::Survival(Crew& crew, const SurvivalManager& manager, const DeliveryFlow& flow) : _crew(crew), _flow(flow) {
  for (const auto& point : manager._spawnPositions) {
    _drops.push_back(Pose::Of(point->World()));
    crew.cab.surroundings.Forbid(
        Outline(PlacedShape{BoxShape{kDropZone}, point->Position(), point->Rotation()}.Corners()));
  }
}

void Survival::Run(Finds& finds, const Breaks& breaks) {
  bool waiting = false;
  for (float lastWork = _crew.cab.Seconds(); !_flow._finishLocation->IsActive();) {
    if (Object* pallet = NextToClear()) {
      _crew.forks.PickUp(*pallet);
      const Transform storage = ChooseStorage();
      _crew.forks.SetDown(storage, "the free spot at " + PlanPoint(storage.position), [&](const Dock& dock) {
        return glm::dot(dock.pose.Forward(), Pose::Of(storage).Forward()) > kHeadOn;
      });
      lastWork = _crew.cab.Seconds();
      waiting = false;
    } else if (breaks.isOn()) {
      finds.CollectReachable();
      breaks.end();
      lastWork = _crew.cab.Seconds();
      waiting = false;
    } else if (!std::exchange(waiting, true)) {
      WaitByADrop();
    } else {
      _crew.cab.Wait(0.1f);
      if (_crew.cab.Seconds() - lastWork > kLongestLull) throw Failure("no more pallets drop, but the level goes on");
    }
  }
  finds.CollectReachable();
}

void Survival::WaitByADrop() {
  // Far enough back that the tips of the tines stay out of the drop zone.
  const float tips = _crew.truck.GetMeasures().tines.max.z;
  std::vector<Goal> goals;
  for (const Pose& drop : _drops) {
    for (const float back : {0.8f, 1.4f, 2.2f}) {
      for (const float turn : {0.0f, -0.4f, 0.4f}) {
        const Pose pose{drop.Ahead(-(kDropZone.z + back + tips)).position, drop.heading + turn};
        goals.push_back({pose, 0, back + std::abs(turn)});
      }
    }
  }
  try {
    _crew.navigator.Drive({.destination = "the drop points", .goals = goals, .done = [&] { return NextToClear(); }});
  } catch (const Failure&) {
    // Waiting a little further off costs only time.
  }
}

Object* Survival::NextToClear() const {
  Object* nearest = nullptr;
  const auto distance = [&](const Object* pallet) {
    return glm::distance(pallet->Position(), _crew.truck.GetObject().Position());
  };
  for (const auto* contact : Scenes().FindComponents<paletaDolna>()) {
    Object& pallet = contact->Owner();
    const bool settled = contact->HasLanded() && glm::length(pallet.Get<RigidBody>()->Velocity()) < 0.05f;
    const auto isUnder = [&](const Pose& drop) {
      return glm::distance(drop.position, Flat(pallet.Position())) < kDropRadius - 0.2f;
    };
    if (settled && std::ranges::any_of(_drops, isUnder) && (!nearest || distance(&pallet) < distance(nearest)))
      nearest = &pallet;
  }
  return nearest;
}

float Survival::Nuisance(const Pose& spot, Vec2 half) const {
  for (const Pose& drop : _drops) {
    if (glm::distance(spot.position, drop.position) < kDropRadius) return TravelField::kUnreachable;
  }
  // What the truck would meet is the pallet's edge, not its middle: a pallet whose middle is just outside a lane
  // still stands half in it.
  std::vector<Vec2> outline;
  for (const float x : {-1.0f, 0.0f, 1.0f}) {
    for (const float y : {-1.0f, 0.0f, 1.0f}) outline.push_back(spot.ToWorld(Vec2(x, y) * half));
  }
  const auto nearest = [&](const auto& distanceFrom) {
    float least = std::numeric_limits<float>::max();
    for (const Vec2& point : outline) least = std::min(least, distanceFrom(point));
    return least;
  };
  const Vec2 finish = Flat(_flow._finishLocation->Position());
  float nuisance = 20 * std::max(3 - nearest([&](Vec2 point) { return glm::distance(point, finish); }), 0.0f);
  for (const Pose& drop : _drops) {
    const float fromLane = nearest([&](Vec2 point) {
      const Vec2 local = drop.ToLocal(point);
      return glm::distance(local, Vec2(0, std::clamp(local.y, -kLaneLength, -1.5f)));
    });
    nuisance += 25 * std::max(kLaneRadius - fromLane, 0.0f);
  }
  // Where someone keeps passing, the truck would wait for them each time, and the way may shut altogether.
  const float fromRoutes = nearest([&](Vec2 point) { return _crew.cab.traffic.DistanceToRoutes(point); });
  nuisance += 25 * std::max(kLaneRadius - fromRoutes, 0.0f);
  return nuisance;
}

bool Survival::LeavesAllWaysOpen(const Outlook& now, const Dock& dock) const {
  constexpr float kLongestDetour = 4;
  Surroundings stowed = now.GetSurroundings();
  stowed.Add(PalletAt(dock, _crew.truck.LoadBounds(), *_crew.truck.Load(), _crew.truck.GetObject().Position().y));
  const Outlook then(_crew, stowed, _crew.truck.GetPose().position);
  const auto staysNear = [&](Vec2 point) { return then.DistanceTo(point) <= now.DistanceTo(point) + kLongestDetour; };
  return staysNear(dock.pose.Ahead(-1.5f).position) && staysNear(Flat(_flow._finishLocation->Position())) &&
         std::ranges::all_of(_drops, [&](const Pose& drop) { return staysNear(drop.Ahead(-2.5f).position); });
}

bool Survival::CanLineUp(const Outlook& outlook, const Transform& place) const {
  // A spot can be clear all round and still have no way in, such as a slot between a drop zone and a wall.
  Docks docks = outlook.Finder().ToSetDown(place, _crew.truck.LoadBounds());
  if (docks.open.empty()) return false;
  const auto isHeadOn = [&](const Dock& dock) {
    return glm::dot(dock.pose.Forward(), Pose::Of(place).Forward()) > kHeadOn;
  };
  if (std::ranges::any_of(docks.open, isHeadOn)) std::erase_if(docks.open, std::not_fn(isHeadOn));
  // As the navigator will plan it.
  const Footprint footprint = _crew.truck.GetFootprint();
  ObstacleMap map = outlook.Map();
  _crew.cab.traffic.AddTo(map);
  std::vector<Goal> goals = docks.Goals(map, footprint);
  DropCramped(goals, map, footprint);
  return FindPath(map, footprint, _crew.truck.GetHandling(), _crew.truck.GetPose(), goals).has_value();
}

Transform Survival::ChooseStorage() const {
  constexpr float kSpacing = 0.2f;
  constexpr float kGap = 0.15f;
  const Outlook outlook(_crew);
  const ObstacleMap& map = outlook.Map();
  const Bounds load = _crew.truck.LoadBounds();
  const Footprint footprint = _crew.truck.GetFootprint();
  const Vec2 half = Flat(load.Size()) / 2.0f;

  // With its back to something, and better still a side too.
  std::vector<std::pair<float, Pose>> spots;
  for (float x = map.Min().x; x < map.Max().x; x += kSpacing) {
    for (float z = map.Min().y; z < map.Max().y; z += kSpacing) {
      const float room = map.DistanceAt({x, z});
      if (room < std::min(half.x, half.y) + kGap || room > half.y + kGap + 2 * kSpacing) continue;
      for (int quarter = 0; quarter < 4; ++quarter) {
        const Pose spot{{x, z}, static_cast<float>(quarter) * kPi / 2};
        const auto isSnug = [&](Vec2 side) {
          return map.DistanceAt(spot.ToWorld(side * (half + kGap + 2 * kSpacing))) < 0.1f;
        };
        const Pose truck{spot.ToWorld(-Flat(load.Center())), spot.heading};
        if (!isSnug({0, 1}) || map.Clearance(footprint, truck) < kGap ||
            map.Clearance(footprint, truck.Ahead(-1.8f)) < kGap)
          continue;
        const float cost =
            outlook.DistanceTo(truck.position) + Nuisance(spot, half) - 3 * (isSnug({1, 0}) + isSnug({-1, 0}));
        if (cost != TravelField::kUnreachable) spots.emplace_back(cost, spot);
      }
    }
  }
  std::ranges::stable_sort(spots, {}, &std::pair<float, Pose>::first);

  std::vector<Vec2> refused;
  for (const auto& [cost, spot] : spots) {
    if (std::ranges::any_of(refused, [at = spot.position](Vec2 other) { return glm::distance(other, at) < 0.7f; }))
      continue;
    const Pose truck{spot.ToWorld(-Flat(load.Center())), spot.heading};
    const auto ground = outlook.GetSurroundings().GetTerrain().HeightAt(spot.position);
    if (ground && LeavesAllWaysOpen(outlook, {truck})) {
      const Transform place{Raised(spot.position, *ground), spot.Rotation()};
      if (CanLineUp(outlook, place)) return place;
    }
    refused.push_back(spot.position);
  }
  throw Failure("there is no room left to stow a pallet");
}

}  // namespace hn::autopilot
