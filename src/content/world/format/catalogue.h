#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "content/world/format/statement.h"
#include "engine/core/math.h"

namespace hn::world {

/// What a thing does in a level.
enum class Role {
  // The building.
  Floor,
  Yard,
  Outside,
  Wall,
  Shutter,
  Doorway,
  Fence,
  // What stands still.
  Scenery,
  Stock,
  Rack,
  Deck,
  Ramp,
  Trailer,
  Cab,
  Paint,
  Snow,
  // The job.
  Start,
  Parking,
  Pallet,
  Place,
  SparePallet,
  SparePlace,
  Load,
  Checkpoint,
  Drop,
  Waypoint,
  // Finds and hazards.
  Letter,
  Poster,
  Loot,
  Obstacle,
  Loose,
  Worker,
  Zone,
  // Machines.
  Conveyor,
  Rollers,
  Door,
  Switch,
  Plate,
  Barrier,
  Scales,
  Gate,
  // Toys.
  Snowball,
  Pin,
  Ball,
  Basket,
};

/// The collider of a thing, fitted to its model unless the catalogue gives a size.
enum class Solid { Box, Round, Sphere, None };

/// An entry of the catalogue: a model with a collider and a part to play.
struct Thing {
  std::string name;
  Role role = Role::Scenery;
  std::string model;  ///< With its parameters.
  Solid solid = Solid::Box;
  std::optional<Vec3> size;  ///< Of the collider, which stands on the floor.
  float weight = 20.0f;      ///< kg.
  float top = 0.0f;          ///< Height of the surface that other things may stand on; 0 when there is none.
  int width = 1;             ///< Cells across its front.
  int depth = 1;             ///< Cells from front to back.
  std::string objectName;    ///< The challenges know their targets by it; such a thing survives the power-up.
  bool bulky = false;        ///< A load too long or too tall for a rack.
  bool scattered = false;    ///< Stands at any angle.
  /// Sprung wheels of a vehicle: their model, and where the right front one stands unladen. They are mirrored
  /// across and along, and their height is their radius.
  struct Wheels {
    std::string model;
    Vec3 at{0};
  };
  std::optional<Wheels> wheels;
};

using Things = std::vector<const Thing*>;

/// What the symbols of a plan stand for. A symbol with several things shows each of them here and there.
using Legend = std::map<char, Things>;

/// Everything that can stand in a level, and the standard legend.
class Catalogue {
public:
  /// The catalogue of the files in assets/things.
  static const Catalogue& Standard();

  void Read(const std::vector<Statement>& statements);

  const Thing* Find(const std::string& name) const;
  /// The thing that the word at `index` names.
  const Thing& Named(const Statement& statement, size_t index) const;
  /// The things that the rest of the line names; each must play `role` when one is given.
  Things List(const Statement& statement, size_t index, std::optional<Role> role = std::nullopt) const;
  /// Applies a line `key SYMBOL THING...`.
  void ReadKey(const Statement& statement, Legend& legend) const;

  const Legend& GetLegend() const { return _legend; }
  const std::map<std::string, Thing>& All() const { return _things; }

private:
  std::map<std::string, Thing> _things;
  Legend _legend;
};

}  // namespace hn::world
