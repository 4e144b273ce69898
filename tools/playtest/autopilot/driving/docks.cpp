/*
 * Finds straight approaches that bring the forks to a pallet, a place to set one down or a thing
 * to touch. The public searches line up end poses as wishes, Consider tries each with several
 * lift-offs and shortfalls, and Obstruction measures the approach and tests it for hits. Open
 * docks are collected; a preferred side that fails leaves a reason in words. Call KeepReachable
 * before Goals, because goals hold indices into the open docks, and dropping docks shifts them.
 */
#include "playtest/autopilot/driving/docks.h"

#include <fmt/format.h>

#include "playtest/autopilot/failure.h"

namespace hn::autopilot {
namespace {

/// How high to carry a pallet, and how far short to stop. The first fits under the next shelf; the others clear such
/// things as the stops of a roller bed.
constexpr std::pair<float, float> kAttempts[] = {{0.13f, 0}, {0.28f, 0}, {0.13f, 0.15f}, {0.28f, 0.15f}, {0.45f, 0}};
/// How far the tines rise in the pockets before the pallet does.
constexpr float kPocketSlack = 0.05f;
constexpr float kLongestDock = 5;
constexpr float kMouthClearance = Road::kMargin + 0.03f;
/// Between the axles' heights. More would tip the tines out of a pallet's pockets.
constexpr float kLevelTolerance = 0.045f;

// Adding 4 keeps the index from going negative: a heading of -90 degrees gives -1 + 4 = 3, east,
// and a half turn either way gives north.
const char* SideOf(const Pose& pose) {
  constexpr const char* kSides[] = {"south", "west", "north", "east"};
  return kSides[static_cast<int>(std::lround(Wrapped(pose.heading) / (kPi / 2)) + 4) % 4];
}

}  // namespace

std::vector<Goal> Docks::Goals(const ObstacleMap& map, const Footprint& footprint) const {
  // A longer straight lets the truck settle on the line.
  constexpr std::pair<float, float> kRunIns[] = {{0, 2.5f}, {0.25f, 1.8f}, {0.6f, 1.2f}, {1.2f, 0.9f}};
  std::vector<Goal> goals;
  for (std::size_t i = 0; i < open.size(); ++i) {
    for (const auto& [runIn, seconds] : kRunIns) {
      const Pose pose = open[i].Mouth().Ahead(-runIn);
      // Longer run-ins would lead through this blocked pose, so they are given up too. With room
      // for 0.25 m but not for 0.6 m, a dock yields two goals, at 2.5 s and 1.8 s plus its
      // handicap.
      if (map.Clearance(footprint, pose) < Road::kMargin) break;
      goals.push_back({pose, runIn, seconds + open[i].handicap, static_cast<int>(i)});
    }
  }
  return goals;
}

void Docks::KeepReachable(const TravelField& field) {
  std::erase_if(open, [&](const Dock& dock) {
    if (field.Reaches(dock.Mouth().position)) return false;
    reasons += fmt::format("; from the {}: no way leads to {}", SideOf(dock.pose),
                           PlanPoint(Raised(dock.Mouth().position, 0)));
    return true;
  });
}

Bounds DockFinder::BoundsOnForks(Object& pallet) const {
  const Bounds own = SolidBounds(pallet, pallet.World());
  const Vec3 offset(0, 0, _truck.GetMeasures().backrest.max.z + kHeelGap - own.min.z);
  return {own.min + offset, own.max + offset};
}

Docks DockFinder::ToPickUp(Object& pallet) const {
  Docks docks;
  // Below 0.95 the pallet leans by more than about 18 degrees.
  if (pallet.Up().y < 0.95f) return {{}, "; it has tipped over"};
  const Pose pose = Pose::Of(pallet.World());
  for (float turn : {0.0f, kPi}) {
    const Pose facing{pose.position, pose.heading + turn};
    Consider({facing.Ahead(-BoundsOnForks(pallet).Center().z), pallet.Position().y, {}, &pallet}, docks);
  }
  return docks;
}

Docks DockFinder::ToSetDown(const Transform& place, const Bounds& load, float loadHeading) const {
  constexpr std::pair<float, float> kTurns[] = {{0, 0}, {kPi, 0}, {kPi / 2, 6}, {-kPi / 2, 6}};
  if (!_surroundings.FindIn({BoxShape{{0.4f, 0.2f, 0.4f}}, place.position - kUp * 0.1f})) {
    return {{}, "; there is nothing under it"};
  }
  Docks docks;
  for (const auto& [turn, handicap] : kTurns) {
    Pose pose = Pose::Of(place);
    pose.heading += turn - loadHeading;
    // This needs the heading set just above. It shifts the truck so that the middle of the load,
    // not the truck's origin, comes over the place.
    pose.position = pose.ToWorld(-Flat(load.Center()));
    Consider({pose, place.position.y, load, nullptr, handicap}, docks);
  }
  return docks;
}

Docks DockFinder::ToTouch(const Bounds& target) const {
  constexpr int kHeadings = 8;
  const Bounds& tines = _truck.GetMeasures().tines;
  const float depth = std::min(target.Size().x, target.Size().z) / 2;
  Docks docks;
  for (int i = 0; i < kHeadings; ++i) {
    Pose pose{Flat(target.Center()), 2 * kPi * static_cast<float>(i) / kHeadings};
    // The tip goes 0.15 m into the target: with a half depth of 0.5 m it stops 0.35 m short of the
    // middle. When the half depth is under 0.15 m, it goes to the middle.
    pose.position = pose.ToWorld({0.05f - tines.max.x, -tines.max.z - std::max(depth - 0.15f, 0.0f)});
    const float ground = _surroundings.GetTerrain().HeightAt(pose.position).value_or(0);
    // Aims at the middle, or as high as the forks go if that is lower, but not below the target's
    // underside. An underside well out of reach is then turned down by Obstruction.
    const float height = std::min(target.Center().y, std::max(ground + _truck.HighestLift(), target.min.y));
    Consider({pose, height, {}, nullptr, static_cast<float>(i % 2)}, docks);
  }
  return docks;
}

void DockFinder::Consider(const Wish& wish, Docks& docks) const {
  std::string reason;
  const bool carries = wish.pallet || !wish.load.Empty();
  // The first clear attempt wins, and the reason kept is that of the first failure. Stopping 0.15
  // m short adds 20 * 0.15 = 3 s of handicap.
  for (const auto& [liftOff, shortfall] : kAttempts) {
    Wish eased = wish;
    eased.pose = wish.pose.Ahead(-shortfall);
    Dock dock{.pose = eased.pose, .liftOff = carries ? liftOff : 0, .handicap = wish.handicap + 20 * shortfall};
    const std::string obstruction = Obstruction(eased, dock);
    if (obstruction.empty()) return docks.open.push_back(dock);
    if (reason.empty()) reason = obstruction;
    if (!carries) break;
  }
  if (wish.handicap == 0) docks.reasons += fmt::format("; from the {}: {}", SideOf(wish.pose), reason);
}

std::string DockFinder::Obstruction(const Wish& wish, Dock& dock) const {
  const Truck::Measures& measures = _truck.GetMeasures();
  const Terrain& terrain = _surroundings.GetTerrain();
  const auto ground = terrain.HeightAt(wish.pose.position);
  if (!ground) return fmt::format("a truck cannot stand at {}", PlanPoint(Raised(wish.pose.position, 0)));
  const float rest = wish.height - *ground;
  if (rest < -0.04f) return "it lies lower than the wheels";
  if (rest + dock.liftOff > _truck.HighestLift() + 0.03f) return "it is higher than the forks go";
  // For a pickup the forks go in at the resting height and rise afterwards; a load goes in already
  // raised by the lift-off, to be lowered at the end.
  dock.lift = wish.pallet ? rest : rest + dock.liftOff;

  const Footprint footprint = _truck.FootprintWith(wish.load);
  const auto isClear = [&] { return _map.Clearance(footprint, dock.Mouth()) >= kMouthClearance; };
  // A pallet high in a rack may be missing from the map, and so may the room that a load needs to come down.
  dock.length = wish.pallet ? measures.tines.max.z - measures.backrest.max.z - kHeelGap + kMouthClearance : 0;
  // For a pallet, the way back that frees the tines from it, plus the mouth clearance; otherwise
  // 0.
  const float shortest = dock.length;
  while (dock.length < kLongestDock && !isClear()) dock.length += 0.05f;
  const bool cramped = !isClear();

  const auto sweep = [&](Bounds part, float lift, float length) {
    // Stretching the part backwards covers the whole approach with a single query.
    part.min.z -= length;
    const Vec3 centre = Raised(wish.pose.ToWorld(Flat(part.Center())), *ground + lift + part.Center().y);
    return _surroundings.FindIn({BoxShape{part.Size()}, centre, wish.pose.Rotation()}, wish.pallet);
  };
  // A cramped dock has grown to about 5 m, and a hit that far back would say little. One metre
  // beyond the shortest length finds what is close by.
  const float length = cramped ? shortest + 1 : dock.length;
  Bounds body = measures.body;
  body.min.y = 0.3f;
  const Solid* hit = sweep(body, 0, length);
  for (Bounds part : {measures.backrest, measures.tines}) {
    part.max.y += dock.liftOff;
    if (!hit) hit = sweep(part, std::max(rest, 0.0f), length);
  }
  if (!hit && !wish.load.Empty()) hit = sweep(wish.load, dock.lift, length);
  // The tines use up the slack first, so a lift-off of 0.13 m raises the pallet by 0.08 m.
  if (!hit && wish.pallet) hit = sweep(BoundsOnForks(*wish.pallet), rest + dock.liftOff - kPocketSlack, length);
  if (hit) return fmt::format("{} at {} is in the way", hit->object->Name(), PlanPoint(hit->bounds.Center()));
  if (cramped) return fmt::format("no room to line up at {}", PlanPoint(Raised(wish.pose.Ahead(-length).position, 0)));

  // Compares the ground one wheelbase behind the end pose, and again where the tines come free of
  // a pallet. Without a pallet the two spots are the same.
  for (float back : {0.0f, std::min(dock.length, shortest)}) {
    const Pose at = wish.pose.Ahead(-back - measures.wheelbase);
    if (std::abs(terrain.HeightAt(at.position).value_or(*ground) - *ground) > kLevelTolerance) {
      return fmt::format("the ground is not level at {}", PlanPoint(Raised(at.position, 0)));
    }
  }
  return {};
}

}  // namespace hn::autopilot
