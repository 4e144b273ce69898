/*
 * Builds walls and fences out of arms, pieces that run from the middle of a cell to its edge, so
 * that two neighbours meet at the edge they share. BuildLowWalls makes the foot of the walls,
 * which carries the colliders. BuildWallSets puts the upper parts into one set for each of four
 * views, a set for the view from inside and, where there is a yard, the whole building seen from
 * outside. Each view's set leaves out the wall cells that would hide the hall from it.
 */
#include <algorithm>
#include <functional>

#include "content/world/building/building.h"
#include "content/world/pieces.h"
#include "levels/camera/exterior_view.h"
#include "levels/tags.h"

namespace hn::world {
namespace {

constexpr float kWallHeight = 5;
constexpr float kWallThickness = 0.36f;
/// How far a door's jamb stands into its opening.
constexpr float kJamb = 0.18f;
/// At the camera's pitch a wall hides this many cells behind it.
constexpr int kHiddenCells = 4;

constexpr const char* kWallModels[] = {"wall_cladding", "wall_brick", "wall_planks"};  // By WallStyle.

using CellTest = std::function<bool(Cell)>;

// A fence reaches for any boundary cell beside it, but a wall only for other walls. Where the two
// meet, the wall therefore has no arm towards the fence, and BuildLowWalls fills that half. The
// arms come in the order of kSides.
std::vector<Side> ArmsOf(const WarehouseFile& warehouse, Cell cell) {
  std::vector<Side> arms;
  const bool fence = !warehouse.IsWallLine(cell);
  for (const Side side : kSides) {
    if (fence ? warehouse.IsBoundary(cell.Next(side)) : warehouse.IsWallLine(cell.Next(side))) arms.push_back(side);
  }
  return arms;
}

// A wall's free end has one arm and a junction three or four, so neither is straight and HasPost
// gives both a post.
bool IsStraight(const std::vector<Side>& arms) { return arms.size() == 2 && arms[0] == Opposite(arms[1]); }

/// Corners have a post, and so has every third cell of a straight wall.
bool HasPost(const WarehouseFile& warehouse, Cell cell) {
  return warehouse.plan.BaseRole(cell) == Role::Wall &&
         (!IsStraight(ArmsOf(warehouse, cell)) || (cell.column + cell.row) % 3 == 0);
}

// Along a straight wall the sum of column and row gives a cycle of three: 0 is a post, 1 a window,
// 2 a plain cell that can take a sign.
bool HasWindow(Cell cell) { return (cell.column + cell.row) % 3 == 1; }

// The result goes into the model's `jamb` parameter as 0 or 1. In a doorway two cells wide each
// cell gets a jamb on its outer side only, so the middle stays open.
int EndsOpening(const WarehouseFile& warehouse, Cell cell, Side side) {
  return warehouse.plan.BaseRole(cell.Next(side)) != warehouse.plan.BaseRole(cell);
}

void AddLowArm(Object& walls, const WarehouseFile& warehouse, Cell cell, Side side) {
  const Role role = warehouse.plan.BaseRole(cell);
  const int jamb = EndsOpening(warehouse, cell, side);
  const std::string model =
      role == Role::Wall ? fmt::format("wall_low plinth={} frame={}", warehouse.scheme.plinth, warehouse.scheme.frame)
                         : fmt::format("{}_low jamb={}", role == Role::Shutter ? "shutter" : "doorway", jamb);
  Object& arm = AddPiece(walls, model, cell.Center(), Facing(side));
  arm.SetTag(tags::kWalls);
  if (role != Role::Doorway) {
    // The length of 1.18 m around 0.41 runs from 0.18 m behind the cell's middle to its edge. That
    // overlap is half the wall's thickness, so the arms of a corner close it. Shutters are as
    // solid as walls.
    AddBox(arm, {kWallThickness, kWallHeight, 1 + kJamb}, kForward * (1 - kJamb) / 2.0f);
  } else if (jamb) {
    // Only the jamb blocks a doorway: 0.18 m around 0.91, which is the last stretch before the
    // cell's edge.
    AddBox(arm, {kWallThickness, kWallHeight, kJamb}, kForward * (1 - kJamb / 2));
  }
}

std::string HighArmModel(const WarehouseFile& warehouse, Cell cell, Side side) {
  const Scheme& scheme = warehouse.scheme;
  const Role role = warehouse.plan.BaseRole(cell);
  if (role != Role::Wall) {
    return fmt::format("{}_high wall={} frame={} jamb={}", role == Role::Shutter ? "shutter" : "doorway", scheme.wall,
                       scheme.frame, EndsOpening(warehouse, cell, side));
  }
  // A corner can fall on a window's place in the cycle, and there the post wins.
  return fmt::format("{} wall={} plinth={} frame={} window={:d}", kWallModels[static_cast<int>(warehouse.wallStyle)],
                     scheme.wall, scheme.plinth, scheme.frame, HasWindow(cell) && !HasPost(warehouse, cell));
}

void HangSigns(Object& set, const WarehouseFile& warehouse, Cell cell) {
  if (warehouse.signs.empty() || warehouse.plan.BaseRole(cell) != Role::Wall) return;
  if (HasWindow(cell) || HasPost(warehouse, cell)) return;
  for (const Side side : kSides) {
    if (warehouse.ground[cell.Next(side)] == Ground::Outside) continue;
    // Signs hang on every third cell, and the division by 3 makes them follow one another: in row
    // 0 the columns 2, 5 and 8 give 0, 1 and 2. A wall with ground to show on both faces gets the
    // same sign on each.
    const Thing& sign = *warehouse.signs[static_cast<size_t>(cell.column + 4 * cell.row) / 3 % warehouse.signs.size()];
    AddPiece(set, sign.model, cell.Center() + DirectionOf(side) * 0.17f, Facing(side));
  }
}

// `stands` decides which cells belong to the set. No colliders are added here, so switching
// between sets leaves the low walls' boxes as they are.
void AddHighWalls(Object& set, const WarehouseFile& warehouse, const CellTest& stands) {
  for (const Cell cell : warehouse.ground.Cells()) {
    if (!warehouse.IsWallLine(cell) || !stands(cell)) continue;
    std::vector<Side> arms = ArmsOf(warehouse, cell);
    // An arm goes when the cell it leads to is left out of the set. `cut` records that, because
    // the wall then ends in the open.
    const bool cut = std::erase_if(arms, [&](Side side) { return !stands(cell.Next(side)); }) > 0;
    if (arms.empty()) continue;
    for (const Side side : arms) AddPiece(set, HighArmModel(warehouse, cell, side), cell.Center(), Facing(side));
    // A cut wall gets a post to finish its end, even on a cell that has none otherwise. Cut cells
    // carry no signs, and a cut doorway or shutter gets no post either.
    if (HasPost(warehouse, cell) || (cut && warehouse.plan.BaseRole(cell) == Role::Wall)) {
      AddPiece(set, fmt::format("wall_post frame={} from=.74 to=5.05 ", warehouse.scheme.frame), cell.Center());
    } else if (!cut) {
      HangSigns(set, warehouse, cell);
    }
  }
  MakeSeeThrough(set);
  // Or the light would change whenever the camera turns.
  DropShadows(set);
}

enum class SeenFrom { Inside, Above };

void AddWholeBuilding(Object& set, const WarehouseFile& warehouse, SeenFrom seenFrom) {
  const Scheme& scheme = warehouse.scheme;
  for (const Cell cell : warehouse.ground.Cells()) {
    const bool hall = warehouse.ground[cell] == Ground::Hall;
    if (!hall && !warehouse.IsWallLine(cell)) continue;
    // Skylights fall on columns 2, 6, 10 and so on, trusses on rows 0, 3, 6. Lamps hang from
    // trusses on odd columns, so a lamp and a skylight never share a cell.
    const std::string panel = fmt::format("roof={} skylight={:d}", scheme.roof, hall && cell.column % 4 == 2);
    const bool truss = cell.row % 3 == 0;
    if (!hall) AddPiece(set, "roof_eaves roof=" + scheme.roof, cell.Center());
    if (seenFrom == SeenFrom::Above) {
      AddPiece(set, "roof_panel " + panel, cell.Center());
    } else if (hall) {
      AddPiece(set,
               fmt::format("ceiling_panel {} frame={} truss={:d} lamp={:d}", panel, scheme.frame, truss,
                           truss && cell.column % 2 == 1),
               cell.Center());
    }
  }
  // Every cell stands, so no wall is cut. The roof is already in the set when AddHighWalls
  // finishes it.
  AddHighWalls(set, warehouse, [](Cell) { return true; });
}

/// Whether a wall at `cell` could hide some `ground` from a camera that looks between `view` and the side after it.
bool Hides(const WarehouseFile& warehouse, Cell cell, Side view, Ground ground) {
  // Searches a square of 5 by 5 cells with the wall at one corner. For North and a wall at column
  // 10, row 10 these are columns 10 to 14 and rows 6 to 10.
  for (int ahead = 0; ahead <= kHiddenCells; ++ahead) {
    for (int aside = 0; aside <= kHiddenCells; ++aside) {
      if (warehouse.ground[cell.Next(view, ahead).Next(Turned(view, 1), aside)] == ground) return true;
    }
  }
  return false;
}

/// From the yard the building shows whole, but only from the directions in which it hides none of the yard.
void AddOutsideState(Object& building, const WarehouseFile& warehouse) {
  const std::vector<Cell> cells = warehouse.ground.Cells();
  if (std::ranges::none_of(cells, [&](Cell cell) { return warehouse.ground[cell] == Ground::Yard; })) return;
  Object& state = building.AddChild("PlayerOutsideState");
  ExteriorView& exterior = state.Add<ExteriorView>();
  exterior.building = AddBatch(state, "Exterior");
  AddWholeBuilding(*exterior.building, warehouse, SeenFrom::Above);
  for (const Side view : kSides) {
    // A single wall cell that hides some yard is enough to rule out the view. The array is indexed
    // by the value of Side.
    exterior.clearViews[static_cast<size_t>(view)] = std::ranges::none_of(
        cells, [&](Cell cell) { return warehouse.IsWallLine(cell) && Hides(warehouse, cell, view, Ground::Yard); });
  }
}

}  // namespace

void AddFenceArm(Object& parent, const Thing& fence, Cell cell, Side side, float height) {
  Object& arm = AddPiece(parent, fence.model, cell.Center(), Facing(side));
  arm.SetTag(tags::kWalls);
  // The box is as wide as the fence's model and runs from 0.1 m behind the cell's middle to its
  // edge, so that arms overlap where they meet.
  AddBox(arm, {LoadModel(fence.model).bounds.Size().x, height, 1.1f}, kForward * 0.45f);
}

void BuildLowWalls(Object& building, const WarehouseFile& warehouse) {
  Object& walls = AddBatch(building, "Walls");
  for (const Cell cell : warehouse.ground.Cells()) {
    if (!warehouse.IsBoundary(cell)) continue;
    for (const Side side : ArmsOf(warehouse, cell)) {
      if (warehouse.IsWallLine(cell)) {
        AddLowArm(walls, warehouse, cell, side);
        continue;
      }
      // A boundary cell off the wall line must have its fence as the first entry in the plan;
      // front() needs that list not to be empty.
      const Thing& fence = *warehouse.plan.cells[cell].front().thing;
      // As high as a wall, so that no pallet can be lost over it.
      AddFenceArm(walls, fence, cell, side, kWallHeight);
      // The wall sends no arm back, so the fence also crosses the wall cell's half and ends at the
      // middle of the wall.
      if (warehouse.IsWallLine(cell.Next(side)))
        AddFenceArm(walls, fence, cell.Next(side), Opposite(side), kWallHeight);
    }
    if (HasPost(warehouse, cell)) AddPiece(walls, "wall_post frame=" + warehouse.scheme.frame, cell.Center());
  }
  MakeSeeThrough(walls);
}

void BuildWallSets(Object& building, const WarehouseFile& warehouse) {
  for (const Side view : kSides) {
    // The name carries the yaw halfway between `view` and the next side: 45 for North, then 135,
    // 225 and 315.
    Object& set = AddBatch(building, fmt::format("Walls{}", YawOf(view) + 45));
    AddHighWalls(set, warehouse, [&](Cell cell) { return !Hides(warehouse, cell, view, Ground::Hall); });
  }
  // From above, the feet of the walls say all there is to say.
  building.AddChild("WallsTop");
  AddWholeBuilding(AddBatch(building, "WallsFPP"), warehouse, SeenFrom::Inside);
  AddOutsideState(building, warehouse);
}

}  // namespace hn::world
