#pragma once

#include <vector>

#include "levels/props/big_door.h"
#include "playtest/autopilot/driving/surroundings.h"
#include "playtest/autopilot/planning/planner.h"

namespace hn::autopilot {

/// The level's sliding doors and the switches that work them.
class Doors {
public:
  Doors();

  bool AnyMoves() const;
  /// As if every door that has a switch stood open.
  void RemoveFrom(Surroundings& surroundings) const;
  /// A switch that is crossed in passing may shut a door, so a way around is better. Tells whether it added any.
  bool AddSwitches(ObstacleMap& map, const Truck& truck, const Object* except) const;
  /// The switch to drive to when shut doors cut the truck off from `goals`; null when none would help.
  BigDoor* SwitchToward(const std::vector<Goal>& goals, const Surroundings& surroundings, const Pose& from) const;

private:
  std::vector<Handle<BigDoor>> _switches;
};

}  // namespace hn::autopilot
