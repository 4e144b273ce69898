#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "playtest/autopilot/driving/truck.h"

namespace hn::autopilot {

/// Something solid: a static collider, or all the colliders of a body.
struct Solid {
  Handle<Object> object;
  std::vector<PlacedShape> shapes;
  Bounds bounds;
  /// Extra room to leave around it.
  float berth = 0;

  void Add(const PlacedShape& shape);
  Outline GetOutline() const;
};

/// What stands around the truck at one moment, without the truck, its load, and whatever walks or drives by itself.
/// A copy may be edited to ask what would be.
class Surroundings {
public:
  /// Reads the things that never move.
  explicit Surroundings(const Truck& truck);

  /// Reads the others. True when they are not where they were.
  bool Update();

  /// From now on the truck may push it about.
  void Ignore(Object& object) { _ignored.emplace_back(object); }
  /// The same for all that is free to push, as a last resort. False when there is none left.
  bool IgnoreLitter();
  /// Ground that the truck must keep off from now on.
  void Forbid(Outline zone) { _zones.push_back(std::move(zone)); }
  void Remove(const Object& object);
  void Add(Solid solid) { _movables.push_back(std::move(solid)); }

  const Terrain& GetTerrain() const { return _fixed->terrain; }
  ObstacleMap Map() const;
  /// Something that shares space with `volume`, other than `except`.
  const Solid* FindIn(const PlacedShape& volume, const Object* except = nullptr) const;
  /// Leaves out what can be driven over.
  const Solid* Nearest(Vec3 point) const;

private:
  struct Fixed {
    std::vector<Solid> solids;
    Terrain terrain;
  };

  float Headroom() const;
  bool IsInTheWay(const Solid& solid) const;

  const Truck* _truck;
  std::shared_ptr<const Fixed> _fixed;
  std::vector<Solid> _movables;
  std::vector<Handle<Object>> _ignored;
  std::vector<Outline> _zones;
};

}  // namespace hn::autopilot
