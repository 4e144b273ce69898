#pragma once

#include <string>
#include <vector>

#include "playtest/autopilot/driving/surroundings.h"
#include "playtest/autopilot/planning/planner.h"
#include "playtest/autopilot/planning/travel_field.h"

namespace hn::autopilot {

/// The last, straight stretch of a manoeuvre, on which the forks go where the map allows no truck: into a pallet, over
/// a shelf.
struct Dock {
  Pose pose;       ///< At its end.
  float lift = 0;  ///< On the way in.
  /// How far above its resting place a pallet is carried, in or out.
  float liftOff = 0;
  /// From the last pose at which the truck is clear of everything, and may raise its forks.
  float length = 0;
  /// A handicap in seconds, for a second-best side.
  float handicap = 0;

  Pose Mouth() const { return pose.Ahead(-length); }
};

/// The ways to one target, and why the others are shut.
struct Docks {
  std::vector<Dock> open;
  std::string reasons;

  /// For the planner, each tagged with the index of its dock.
  std::vector<Goal> Goals(const ObstacleMap& map, const Footprint& footprint) const;
  /// Drops those that `field` does not reach.
  void KeepReachable(const TravelField& field);
};

/// Works out how a truck can get its forks to things.
class DockFinder {
public:
  /// Between the backrest and a pallet on the forks.
  static constexpr float kHeelGap = 0.05f;

  DockFinder(const Truck& truck, const Surroundings& surroundings, const ObstacleMap& map)
      : _truck(truck), _surroundings(surroundings), _map(map) {}

  Docks ToPickUp(Object& pallet) const;
  /// `load` is in the truck's space with the forks down; the pallet's origin is under its middle.
  Docks ToSetDown(const Transform& place, const Bounds& load, float loadHeading = 0) const;
  /// With the tip of a tine.
  Docks ToTouch(const Bounds& target) const;

  /// Where a pallet will be in the truck's space once it is on the forks.
  Bounds BoundsOnForks(Object& pallet) const;

private:
  struct Wish {
    Pose pose;
    float height = 0;          // in the world, of a pallet at rest with the tines in its pockets
    Bounds load;               // carried in
    Object* pallet = nullptr;  // carried out
    float handicap = 0;
  };

  void Consider(const Wish& wish, Docks& docks) const;
  /// Empty when the dock is open.
  std::string Obstruction(const Wish& wish, Dock& dock) const;

  const Truck& _truck;
  const Surroundings& _surroundings;
  const ObstacleMap& _map;
};

}  // namespace hn::autopilot
