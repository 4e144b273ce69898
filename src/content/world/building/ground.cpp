/*
 * Lays the floor cell by cell, puts one collider under all of it, then plants the land around the
 * plan and sets the horizon. Cells on a boundary are paved in quarters, because the ground may
 * differ on each side of a wall or fence. Variety comes from dice seeded by the cell, so no state
 * passes from one cell to the next.
 */
#include "content/world/building/building.h"
#include "content/world/pieces.h"
#include "levels/tags.h"

namespace hn::world {
namespace {

/// Cells of planted land around the plan: as far as the camera sees from its edge.
constexpr int kSurroundCells = 5;
/// Metres from the middle of the plan to the sky.
constexpr float kHorizon = 80;

constexpr const char* kFloorModels[] = {"floor_slabs", "floor_tiles", "floor_boards"};  // By FloorStyle.

// Falling snow replaces the scheme's yard colour but leaves the hall's alone. The size serves as
// both w and d: 1 for a quarter of a cell, kCellSize for a whole one.
std::string Patch(const WarehouseFile& warehouse, Ground ground, float size) {
  const Scheme& scheme = warehouse.scheme;
  const std::string yard = warehouse.snowing ? "snow" : scheme.yard;
  // Outside, only the strip along a wall is paved.
  const std::string colour = ground == Ground::Hall ? scheme.floor + "-" : ground == Ground::Yard ? yard : "concrete+";
  return fmt::format("ground_patch colour={0} w={1} d={1}", colour, size);
}

void LayCell(Object& floor, const WarehouseFile& warehouse, Cell cell) {
  if (warehouse.IsBoundary(cell)) {
    for (const Side side : kSides) {
      const Ground ground = warehouse.QuarterGround(cell, side);
      if (ground == Ground::Outside && !warehouse.IsWallLine(cell)) continue;
      // The quarter lies between `side` and the next side clockwise. For North that is (0.5, 0,
      // 0.5) from the centre, the north-east quarter.
      AddPiece(floor, Patch(warehouse, ground, 1),
               cell.Center() + (DirectionOf(side) + DirectionOf(Turned(side, 1))) / 2.0f);
    }
  } else if (warehouse.ground[cell] == Ground::Hall) {
    // Slabs are two cells square, and no two are poured quite alike.
    const int shade = static_cast<int>(Dice({(cell.column + 1) / 2, (cell.row + 1) / 2}, "slab").Roll() * 4);
    // Columns 1 and 2 both halve to 1, columns 3 and 4 to 2, so the four cells of a slab roll the
    // same shade. Shades 0 to 3 become tones .91, .93, .95 and .97; the remainders tell the four
    // cells apart.
    const char* model = kFloorModels[static_cast<int>(warehouse.floorStyle)];
    AddPiece(floor,
             fmt::format("{} colour={} column={} row={} tone=.9{}", model, warehouse.scheme.floor, cell.column % 2,
                         cell.row % 2, 1 + 2 * shade),
             cell.Center());
  } else if (warehouse.ground[cell] == Ground::Yard) {
    AddPiece(floor, Patch(warehouse, Ground::Yard, kCellSize), cell.Center());
  }
}

bool IsNearPlay(const WarehouseFile& warehouse, Cell cell) {
  // A grid of one cell with a margin of 1 yields the offsets -1 to 1 both ways, so the cell itself
  // and its eight neighbours are tested.
  for (const Cell offset : Grid<char>(1, 1).Cells(1)) {
    if (warehouse.plan.BaseRole({cell.column + offset.column, cell.row + offset.row}) != Role::Outside) return true;
  }
  return false;
}

void Plant(Object& land, const WarehouseFile& warehouse) {
  if (warehouse.surround.empty()) return;
  for (const Cell cell : warehouse.ground.Cells(kSurroundCells)) {
    if (warehouse.plan.BaseRole(cell) != Role::Outside || warehouse.plan.cells[cell].size() > 1) continue;
    // The rolls below are drawn in a fixed order from one sequence. A roll added or removed in
    // between changes the planting that follows in the same cell.
    Dice dice(cell, "surround");
    if (dice.Chance(0.07f)) {
      AddPiece(land, fmt::format("land_patch colour={}", warehouse.scheme.ground), cell.Center(),
               Euler(0, dice.Spread(180), 0));
    }
    if (!dice.Chance(0.2f)) continue;
    const Thing& thing = *dice.Pick(warehouse.surround);
    if (IsNearPlay(warehouse, cell) && LoadModel(thing.model).bounds.max.y > 1.2f) continue;
    const Vec3 position = cell.Center() + Vec3{dice.Spread(0.4f), 0, dice.Spread(0.4f)};
    AddPiece(land, thing.model, position, Euler(0, dice.Spread(180), 0)).SetLocalScale(Vec3(1 + dice.Spread(0.15f)));
  }
}

}  // namespace

void BuildGround(Object& building, const WarehouseFile& warehouse) {
  const Grid<Ground>& ground = warehouse.ground;
  Object& floor = AddBatch(building, "Floor");
  for (const Cell cell : ground.Cells()) LayCell(floor, warehouse, cell);

  const Vec3 far = Cell{ground.Columns() - 1, ground.Rows() - 1}.Center();
  // Rows run towards -z, hence the abs. For 11 by 6 cells `far` is (20, 0, -10) and the box
  // measures 28 by 18 m, which is 4 m past the outer cells' centres on each side.
  AddBox(floor, glm::abs(far) + Vec3(8, 1, 8), far / 2.0f - kUp);

  Object& land = AddBatch(building, "Land");
  Plant(land, warehouse);
  MakeSeeThrough(land);
  AddPiece(building,
           fmt::format("horizon ground={} sky={} r={}", warehouse.scheme.ground, warehouse.scheme.sky, kHorizon),
           far / 2.0f);
}

}  // namespace hn::world
