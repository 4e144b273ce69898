/*
 * Answers what the truck could get at from one spot, in surroundings that the caller may have
 * altered. The constructor turns them into an obstacle map and a field of travel distances from
 * the start; the dock queries then filter the finder's proposals through that field.
 */
#include "playtest/autopilot/jobs/outlook.h"

namespace hn::autopilot {

// The map, the field and the finder are each built from members declared before them, so the order
// in the class matters. The footprint is that of a truck without a load, whatever it carries now.
Outlook::Outlook(Crew& crew, Surroundings surroundings, Vec2 from)
    : _footprint(crew.truck.FootprintWith({})),
      _handling(crew.truck.GetHandling()),
      _surroundings(std::move(surroundings)),
      _map(_surroundings.Map()),
      _field(_map, {from}),
      _finder(crew.truck, _surroundings, _map) {}

Docks Outlook::ToSetDown(Object& pallet, const Transform& place) const {
  return Reachable(_finder.ToSetDown(place, _finder.BoundsOnForks(pallet)));
}

Docks Outlook::Reachable(Docks docks) const {
  docks.KeepReachable(_field);
  return docks;
}

float Outlook::DistanceTo(const std::vector<Goal>& goals) const {
  float nearest = TravelField::kUnreachable;
  for (const Goal& goal : goals) {
    const float distance = DistanceTo(goal.pose.position);
    // The clearance is looked up only for a goal that would be nearer than the best so far.
    if (distance < nearest && _map.Clearance(_footprint, goal.pose) >= Road::kMargin) nearest = distance;
  }
  return nearest;
}

float Outlook::DistanceTo(const Docks& docks) const {
  float nearest = TravelField::kUnreachable;
  for (const Dock& dock : docks.open) nearest = std::min(nearest, DistanceTo(dock.Mouth().position));
  return nearest;
}

bool Outlook::HasWay(const Pose& from, Vec2 to) const {
  std::vector<Goal> goals;
  // Sixteen goals at most: headings 45 degrees apart, each on the spot itself and 2 m short of it.
  for (int eighth = 0; eighth < 8; ++eighth) {
    for (float aside : {0.0f, 2.0f}) {
      const Pose pose = Pose{to, static_cast<float>(eighth) * kPi / 4}.Ahead(-aside);
      if (_map.Clearance(_footprint, pose) >= Road::kMargin) goals.push_back({pose});
    }
  }
  return FindPath(_map, _footprint, _handling, from, goals).has_value();
}

Solid PalletAt(const Dock& dock, const Bounds& onForks, Object& pallet, float height) {
  Solid solid{pallet};
  const Vec3 centre = Raised(dock.pose.ToWorld(Flat(onForks.Center())), height + onForks.Center().y);
  solid.Add({BoxShape{onForks.Size()}, centre, dock.pose.Rotation()});
  return solid;
}

}  // namespace hn::autopilot
