#pragma once

#include <string>

#include "content/world/format/plan.h"
#include "engine/render/sun.h"

namespace hn::world {

enum class Ground { Outside, Hall, Yard };

/// How the upper part of the walls is made.
enum class WallStyle { Cladding, Brick, Planks };
/// How the hall's floor is laid.
enum class FloorStyle { Slabs, Tiles, Boards };

/// The colours of a building, as names of the palette.
struct Scheme {
  std::string floor = "concrete";
  std::string yard = "asphalt";
  std::string ground = "grass";
  std::string wall = "white";
  std::string plinth = "blue";
  std::string frame = "iron";
  std::string roof = "steel";
  std::string upright = "rack_blue";
  std::string beam = "rack_orange";
  std::string lines = "yellow";
  std::string sky = "sky";
};

struct Daylight {
  float yaw = -35.0f;  ///< The way the light travels.
  float pitch = 55.0f;
  Lighting lighting;
};

/// What a building gives its levels unless they say otherwise.
struct Furnishing {
  Legend legend;
  Things stock;     ///< Loads that fill racks and stacks.
  Things loads;     ///< Loads for the pallets of the job, taken in turn.
  Things dressing;  ///< Stands along the walls.
  int shelves = 2;  ///< Of a rack that gives no number.

  /// Applies the line if it is about furnishing.
  bool Read(const Statement& statement, const Catalogue& catalogue);
};

/// A file of assets/warehouses: a building without a job in it. docs/levels.md describes the format.
struct WarehouseFile {
  std::string name;
  Plan plan;
  Grid<Ground> ground;  ///< Under each cell; that of a wall or a fence has no meaning.
  Scheme scheme;
  Daylight daylight;
  WallStyle wallStyle = WallStyle::Cladding;
  FloorStyle floorStyle = FloorStyle::Slabs;
  Furnishing furnishing;
  Things signs;     ///< Hang on the walls.
  Things surround;  ///< Grows and stands around the building.
  std::string letters = "FORK";
  std::string music = "music/level";
  bool snowing = false;   ///< Flakes fall, and the yard lies under snow.
  bool unmarked = false;  ///< The yard has no paint or wear, and walkers no walkway.

  /// A wall, a shutter or a doorway.
  bool IsWallLine(Cell cell) const;
  /// A wall or a fence: it runs through the middle of its cell, with ground of its own on either side.
  bool IsBoundary(Cell cell) const;
  /// The ground under the quarter of `cell` that lies between `side` and the side after it, clockwise.
  Ground QuarterGround(Cell cell, Side side) const;
};

WarehouseFile ReadWarehouse(std::string_view text, const std::string& file, const Catalogue& catalogue);

}  // namespace hn::world
