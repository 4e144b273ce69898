#pragma once

#include "playtest/autopilot/jobs/crew.h"

namespace hn::autopilot {

/// What a truck could get at from one spot, in surroundings that are real or supposed.
class Outlook {
public:
  /// From where the truck stands now, with the doors open.
  explicit Outlook(Crew& crew) : Outlook(crew, crew.navigator.Survey(), crew.truck.GetPose().position) {}
  Outlook(Crew& crew, Surroundings surroundings, Vec2 from);
  Outlook(const Outlook&) = delete;

  const Surroundings& GetSurroundings() const { return _surroundings; }
  const ObstacleMap& Map() const { return _map; }
  const DockFinder& Finder() const { return _finder; }

  Docks ToPickUp(Object& pallet) const { return Reachable(_finder.ToPickUp(pallet)); }
  Docks ToSetDown(Object& pallet, const Transform& place) const;
  Docks ToTouch(const Bounds& target) const { return Reachable(_finder.ToTouch(target)); }

  /// To the nearest that an empty truck fits on; `TravelField::kUnreachable` when there is none.
  float DistanceTo(const std::vector<Goal>& goals) const;
  float DistanceTo(const Docks& docks) const;
  /// The distances take no account of turning. This asks the planner whether an empty truck gets near `to`.
  bool HasWay(const Pose& from, Vec2 to) const;
  float DistanceTo(Vec2 point) const { return _field.DistanceTo(point); }

private:
  Docks Reachable(Docks docks) const;

  Footprint _footprint;
  Handling _handling;
  Surroundings _surroundings;
  ObstacleMap _map;
  TravelField _field;
  DockFinder _finder;
};

/// The pallet as it would stand at the end of a dock.
Solid PalletAt(const Dock& dock, const Bounds& onForks, Object& pallet, float height);

}  // namespace hn::autopilot
