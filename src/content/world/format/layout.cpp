/*
 * Turns a level's plan of stacked marks into placements with a position, a facing and a support.
 * The constructor does all the work in a fixed order: racks are implied, floor heights measured,
 * stacks placed from the bottom up, racks evened out, and free-standing puts added last. Each step
 * reads what earlier ones left in the working plan, the height grid, the grid of covered cells and
 * the list of placements. After construction the queries only read this state.
 */
#include "content/world/format/layout.h"

#include <algorithm>

namespace hn::world {
namespace {

/// On a wide surface a pallet stands this far towards the front, where forks can reach it.
constexpr float kEdgeOffset = 0.45f;
/// A rack with its back to something stands this far back in its cell.
constexpr float kRackSetBack = 0.33f;
// Height gained per unit of length; ShapeRamp multiplies it by kCellSize to get the limit for one
// cell.
constexpr float kSteepestRamp = 0.13f;

// Pallets are left out on purpose of this list: Clearance tests them separately, so that its
// caller decides whether they block.
bool IsSolidRole(Role role) {
  switch (role) {
    case Role::Outside:
    case Role::Wall:
    case Role::Shutter:
    case Role::Fence:
    case Role::Scenery:
    case Role::Stock:
    case Role::Rack:
    case Role::Trailer:
    case Role::Cab:
    case Role::Conveyor:
    case Role::Rollers:
    case Role::Plate:
    case Role::Basket:
    case Role::Worker: return true;
    default: return false;
  }
}

// PlaceStack makes no placement for marks of these roles.
bool IsGround(Role role) {
  return role == Role::Floor || role == Role::Yard || role == Role::Doorway || role == Role::Outside;
}

// Flat things are never seated on a support, and a cell with nothing else in it counts as bare.
bool IsFlat(Role role) { return IsGround(role) || role == Role::Paint || role == Role::Snow || role == Role::Waypoint; }

// For these the direction cannot be left to ChooseFacing. PlaceStack rejects them without an arrow
// before it calls ShapeRamp, which reads the arrow unchecked.
bool NeedsArrow(Role role) {
  return role == Role::Start || role == Role::Ramp || role == Role::Conveyor || role == Role::Rollers;
}

bool Holds(const Stack& stack, Role role) { return std::ranges::count(stack, role, &Mark::GetRole) > 0; }

}  // namespace

// The plan is copied, so racks can be added without touching the level. The level itself is held
// by reference and must outlive the layout.
Layout::Layout(const LevelFile& level)
    : _level(level),
      _plan(level.plan),
      _floorHeight(_plan.cells.Columns(), _plan.cells.Rows()),
      _covered(_plan.cells.Columns(), _plan.cells.Rows()) {
  AddImpliedRacks();
  MeasureFloor();
  for (const Cell cell : _plan.cells.Cells()) PlaceStack(cell);
  // Has to wait until all stacks are placed, because it reads the slots that SeatOn collects.
  EvenOutRacks();
  // Puts join the placements but not the plan's cells, so With finds them while IsSolid, IsBare
  // and Clearance do not take them into account.
  for (const Put& put : level.puts) {
    Placement placement{put.mark};
    placement.cell = CellAt(put.position);
    // The put's own height is kept and the floor's is added: 1.0 up on a deck with its top at 0.5
    // ends at 1.5.
    placement.position = OnFloor(put.position);
    placement.facing = put.mark.arrow.value_or(Side::South);
    placement.turn = put.turn;
    _placements.push_back(placement);
  }
}

// The pointers lead into the layout's own list, which does not change after construction, so they
// live as long as the layout. Things from the plan come before puts.
std::vector<const Placement*> Layout::With(Role role) const {
  std::vector<const Placement*> found;
  for (const Placement& placement : _placements) {
    if (placement.GetRole() == role) found.push_back(&placement);
  }
  return found;
}

// The plan's stack is asked first, which spares the search for most cells. A thing of several
// cells is found only at the cell where it began, not at the others it covers.
const Placement* Layout::At(Cell cell, Role role) const {
  if (!Holds(_plan.cells[cell], role)) return nullptr;
  const auto found = std::ranges::find_if(
      _placements, [&](const Placement& placement) { return placement.cell == cell && placement.GetRole() == role; });
  return found == _placements.end() ? nullptr : &*found;
}

// Outside the plan counts as solid, so scans stop at the edge. Inside, both the role and the
// thing's own `solid` setting must agree.
bool Layout::IsSolid(Cell cell) const {
  return !_plan.cells.Contains(cell) || std::ranges::any_of(_plan.cells[cell], [](const Mark& mark) {
    return IsSolidRole(mark.GetRole()) && mark.thing->solid != Solid::None;
  });
}

bool Layout::IsBare(Cell cell) const {
  return !IsSolid(cell) && std::ranges::all_of(_plan.cells[cell], IsFlat, &Mark::GetRole);
}

// Looks at the cells beyond `cell`, not at `cell` itself, and compares each height with the one
// before. With floors at 0, 0 and 1.0, the second step rises by more than 0.3 and the result is 1.
// A drop does not block.
int Layout::Clearance(Cell cell, Side side, int most, bool palletsBlock) const {
  for (int steps = 1; steps <= most; ++steps) {
    const Cell next = cell.Next(side, steps);
    const bool pallet = std::ranges::any_of(_plan.cells[next], IsPallet, &Mark::GetRole);
    const bool stepUp = FloorHeight(next) > FloorHeight(cell.Next(side, steps - 1)) + 0.3f;
    if (IsSolid(next) || stepUp || (pallet && palletsBlock)) return steps - 1;
  }
  return most;
}

// A numbered pallet or place stands on a shelf, so its cell needs a rack even when none is drawn.
// The rack goes in just below it, since PlaceStack must meet the support first, and shares its
// arrow so that both face alike.
void Layout::AddImpliedRacks() {
  for (const Cell cell : _plan.cells.Cells()) {
    Stack& stack = _plan.cells.At(cell);
    const auto shelved = std::ranges::find_if(
        stack, [](const Mark& mark) { return mark.number && (IsPallet(mark.GetRole()) || IsPlace(mark.GetRole())); });
    if (shelved == stack.end() || Holds(stack, Role::Rack)) continue;
    stack.insert(shelved,
                 Mark{.symbol = 'R', .thing = _level.furnishing.legend.at('R').front(), .arrow = shelved->arrow});
  }
}

void Layout::MeasureFloor() {
  for (const Cell cell : _plan.cells.Cells()) {
    const Mark& base = _plan.cells[cell].front();
    if (base.GetRole() == Role::Deck) _floorHeight.At(cell) = base.thing->top;
  }
  // Ramps need a second pass: ShapeRamp reads the height of the deck at the top, which may come
  // later in the plan.
  for (const Cell cell : _plan.cells.Cells()) {
    Placement ramp{_plan.cells[cell].front()};
    // ShapeRamp would read a missing arrow; PlaceStack reports such a ramp later.
    if (ramp.GetRole() != Role::Ramp || !ramp.arrow) continue;
    ramp.cell = cell;
    ShapeRamp(ramp);
    _floorHeight.At(cell) = ramp.position.y + ramp.rise / 2.0f;
  }
}

void Layout::PlaceStack(Cell cell) {
  const Stack& stack = _plan.cells[cell];
  // An index, not a pointer, because adding to _placements may move its elements.
  std::optional<size_t> supportIndex;
  for (size_t layer = 0; layer < stack.size(); ++layer) {
    Placement placement{stack[layer]};
    const Role role = placement.GetRole();
    const bool block = placement.thing->width * placement.thing->depth > 1;
    // Marks that repeat the warehouse's own boundary are not placed again, nor is a block in a
    // cell that its first cell already claimed.
    const bool building = _level.warehouse->IsBoundary(cell) && role == _level.warehouse->plan.BaseRole(cell);
    if (IsGround(role) || building || (block && _covered[cell])) continue;
    if (NeedsArrow(role) && !placement.arrow) _plan.Fail(cell, "this needs an arrow: ^ v < or >");

    Placement* support = supportIndex ? &_placements[*supportIndex] : nullptr;
    placement.cell = cell;
    // A deck's floor height is its own top, so OnFloor would lift the deck by its own height.
    placement.position = role == Role::Deck ? cell.Center() : OnFloor(cell.Center());
    placement.facing = placement.arrow.value_or(ChooseFacing(placement, support));
    // Comes before the door's pocket is sought, which is measured from the middle of the whole
    // thing.
    if (block) PlaceBlock(placement, layer);
    if (role == Role::Door) FindDoorPocket(placement);
    if (role == Role::Ramp) ShapeRamp(placement);
    if (role == Role::Rack && IsSolid(cell.Next(Opposite(placement.facing)))) {
      placement.position -= DirectionOf(placement.facing) * kRackSetBack;
    }
    if (role == Role::Letter && placement.number) placement.position.y += static_cast<float>(*placement.number);
    if (IsPallet(role)) placement.load = ChooseLoad(placement);
    if (placement.thing->scattered && !placement.arrow) placement.turn = Dice(cell, "turn").Spread(180.0f);
    if (support && !IsFlat(role)) SeatOn(placement, *support);

    // Shelved things do not become the support, so the next pallet in the stack is still seated in
    // the rack and not on the pallet before it.
    if (IsSolidRole(role) || IsPallet(role) || placement.thing->top > 0.0f) {
      if (!placement.shelved) supportIndex = _placements.size();
    }
    _placements.push_back(std::move(placement));
  }
}

// The footprint grows from this cell towards higher columns and rows. A thing 2 wide and 4 deep
// takes 2 columns by 4 rows facing south, and 4 by 2 facing west. Each cell must show the same
// symbol in the same layer and still be unclaimed.
void Layout::PlaceBlock(Placement& placement, size_t layer) {
  const Thing& thing = *placement.thing;
  const auto cellsFacing = [&](Side facing) {
    const int columns = IsNorthSouth(facing) ? thing.width : thing.depth;
    const int rows = IsNorthSouth(facing) ? thing.depth : thing.width;
    std::vector<Cell> cells = Grid<char>(columns, rows).Cells();
    for (Cell& cell : cells) cell = {cell.column + placement.cell.column, cell.row + placement.cell.row};
    const bool whole = std::ranges::all_of(cells, [&](Cell cell) {
      const Stack& stack = _plan.cells[cell];
      return !_covered[cell] && layer < stack.size() && stack[layer].symbol == placement.symbol;
    });
    return whole ? cells : std::vector<Cell>{};
  };
  // Without an arrow the footprint may be tried the other way round; with one, a mismatch is an
  // error.
  if (cellsFacing(placement.facing).empty() && !placement.arrow) {
    placement.facing = IsNorthSouth(placement.facing) ? Side::West : Side::South;
  }
  const std::vector<Cell> cells = cellsFacing(placement.facing);
  if (cells.empty()) {
    _plan.Fail(placement.cell, fmt::format("'{}' covers {} cells across and {} deep; draw it in each of them",
                                           thing.name, thing.width, thing.depth));
  }
  for (const Cell cell : cells) _covered.At(cell) = true;
  // Moves from the middle of the first cell to the middle of the footprint: half the way to the
  // last cell.
  placement.position += (cells.back().Center() - cells.front().Center()) / 2.0f;
}

/// A door slides to its left, so it must face the way that puts its wall there.
void Layout::FindDoorPocket(Placement& door) const {
  // The present facing is tried first and stays if both would do.
  for (const Side facing : {door.facing, Opposite(door.facing)}) {
    const Side slide = Turned(facing, 3);
    // For a door two cells wide, 1.5 cells from its middle is the centre of the first cell beside
    // it.
    const Cell beside = CellAt(door.position + DirectionOf(slide) * 1.5f * kCellSize);
    if (!IsSolid(beside) || !IsSolid(beside.Next(slide))) continue;
    door.facing = facing;
    return;
  }
  _plan.Fail(door.cell, "a sliding door needs two cells of wall beside it");
}

// Spreads the deck's height evenly over the run of ramp cells and needs the deck heights measured.
// For a deck at 0.6 and three cells, each rises 0.2 and they start at 0, 0.2 and 0.4; MeasureFloor
// then records the middles 0.1, 0.3 and 0.5.
void Layout::ShapeRamp(Placement& ramp) const {
  const Side up = *ramp.arrow;
  const auto count = [&](Side side) {
    int steps = 0;
    while (_plan.BaseRole(ramp.cell.Next(side, steps + 1)) == Role::Ramp) ++steps;
    return steps;
  };
  const int below = count(Opposite(up));
  const int above = count(up);
  const Cell landing = ramp.cell.Next(up, above + 1);
  if (_plan.BaseRole(landing) != Role::Deck) _plan.Fail(ramp.cell, "a ramp's arrow must lead up to a deck");
  ramp.rise = FloorHeight(landing) / static_cast<float>(below + above + 1);
  if (ramp.rise > kSteepestRamp * kCellSize) _plan.Fail(ramp.cell, "the ramp is too steep; make it longer");
  ramp.position.y = ramp.rise * static_cast<float>(below);
}

// Needs the support's final position, and for a pallet its load. In a rack, a missing number means
// the floor.
void Layout::SeatOn(Placement& placement, Placement& support) const {
  const Role role = support.GetRole();
  if (role == Role::Rack) {
    const int shelf = placement.number.value_or(0);
    if (shelf > 3) _plan.Fail(placement.cell, "the shelves are 1, 2 and 3, and 0 is the floor");
    // Shelves 1 and 2 exclude each other, while 0 and 2 or 1 and 3 go together.
    for (const int taken : support.slots) {
      if (std::abs(taken - shelf) == 1) _plan.Fail(placement.cell, "a slot needs the shelf above it for headroom");
    }
    support.slots.push_back(shelf);
    placement.shelved = true;
    placement.position = support.position + Vec3(0.0f, kShelfPitch * static_cast<float>(shelf), 0.0f);
    return;
  }

  const float top = IsPallet(role) ? support.load->top : support.thing->top;
  if (top <= 0.0f) _plan.Fail(placement.cell, "nothing can stand on that");
  // A deck is floor already, and what covers several of its cells must stay in their middle.
  if (role != Role::Deck) {
    placement.position = support.position + Vec3(0.0f, top + (IsPallet(role) ? kPalletHeight : 0.0f), 0.0f);
  }
  // True where the floor in front lies over 0.3 below the deck. Beside a deck of equal height
  // there is no edge, and the thing stays in the middle of its cell.
  const bool overEdge = role == Role::Deck && FloorHeight(placement.cell.Next(placement.facing)) < top - 0.3f;
  const bool handled = IsPallet(placement.GetRole()) || IsPlace(placement.GetRole());
  if (handled && (role == Role::Trailer || overEdge)) placement.position += DirectionOf(placement.facing) * kEdgeOffset;
}

/// A row of racks is as high as the highest shelf that any of its bays needs.
void Layout::EvenOutRacks() {
  // Walks the row both ways from each rack, so all bays of a row reach the same height. A number
  // on a bay asks for a height, capped at 3; without one the furnishing's default applies.
  // Occupied slots can raise either: a default of 2 with a slot on 3 gives 3.
  for (Placement& rack : _placements) {
    if (rack.GetRole() != Role::Rack) continue;
    int asked = 0;
    int needed = 1;
    for (const int quarter : {1, 3}) {
      for (Cell cell = rack.cell; const Placement* bay = At(cell, Role::Rack);
           cell = cell.Next(Turned(rack.facing, quarter))) {
        // A rack at right angles ends the row; one facing the opposite way still belongs to it.
        if (IsNorthSouth(bay->facing) != IsNorthSouth(rack.facing)) break;
        asked = std::max(asked, std::min(bay->number.value_or(0), 3));
        for (const int slot : bay->slots) needed = std::max(needed, slot);
      }
    }
    rack.shelves = std::max(needed, asked > 0 ? asked : _level.furnishing.shelves);
  }
}

/// Things face the most room, with their backs to what is solid; a tie goes to the side that the camera starts on.
Side Layout::ChooseFacing(const Placement& placement, const Placement* support) const {
  const Cell cell = placement.cell;
  const Role role = placement.GetRole();
  const Role under = support ? support->GetRole() : Role::Floor;
  if (under == Role::Rack || under == Role::Cab || IsPallet(under)) return support->facing;

  if (under == Role::Conveyor || under == Role::Rollers) {
    // At the last cell of the run the thing faces onward, off the end; before that it faces back
    // against the direction of travel.
    return Holds(_plan.cells[cell.Next(support->facing)], under) ? Opposite(support->facing) : support->facing;
  }

  Side best = Side::South;
  int bestScore = -1;
  // Only a higher score replaces the best, so this order settles ties. In the open a side scores 3
  // * 3 + 3 = 12, and 17 with something solid behind. The bonus of 40 outweighs the rest, which
  // reaches 12 + 5 + 20 = 37 at most.
  for (const Side side : {Side::South, Side::West, Side::East, Side::North}) {
    if (role == Role::Cab && _plan.BaseRole(cell.Next(Opposite(side))) == Role::Trailer) return side;
    const int room = Clearance(cell, side, 3, false);
    int score = 3 * Clearance(cell, side, 3, true) + room;
    if (room >= 2 && IsSolid(cell.Next(Opposite(side)))) score += 5;
    if (role == Role::Rack || role == Role::Trailer || role == Role::Scenery) {
      const Side along = Turned(side, 1);
      // Makes a row of racks face across its length, not along it. A single one has equal runs and
      // gets no bonus.
      if (RunLength(cell, along, placement.symbol) > RunLength(cell, side, placement.symbol)) score += 40;
      if (room > 0) score += 20;
    }
    if (under == Role::Trailer && IsNorthSouth(side) == IsNorthSouth(support->facing)) score += 40;
    if (score > bestScore) std::tie(best, bestScore) = std::pair(side, score);
  }
  return best;
}

// Counts the cell itself and its neighbours both ways, so a side and its opposite give the same
// length.
int Layout::RunLength(Cell cell, Side side, char symbol) const {
  const auto continues = [&](Cell next) { return std::ranges::count(_plan.cells[next], symbol, &Mark::symbol) > 0; };
  int length = 1;
  for (const Side way : {side, Opposite(side)}) {
    for (Cell next = cell.Next(way); continues(next); next = next.Next(way)) ++length;
  }
  return length;
}

// A load named in the level wins. Lettered pallets go through the furnishing's loads in turn: with
// three loads, d gets the same as a. Other pallets draw by their cell.
const Thing* Layout::ChooseLoad(const Placement& pallet) const {
  if (const auto named = _level.loads.find(pallet.symbol); named != _level.loads.end()) return named->second;
  const Things& loads = _level.furnishing.loads;
  if (pallet.GetRole() == Role::Pallet) return loads[static_cast<size_t>(pallet.symbol - 'a') % loads.size()];
  return Dice(pallet.cell, "load").Pick(loads);
}

}  // namespace hn::world
