/*
 * Reads a building from its text and works out the ground under its cells. ReadSetting offers a
 * line to ReadLook, then to Furnishing::Read, then to its own keywords, and fails if nobody knows
 * it. The order in ReadWarehouse matters: settings complete the legend that the plan is read with,
 * SpreadGround needs the plan, and CheckEnclosed needs the finished ground. IsBoundary decides
 * where ground stops spreading and where two kinds may meet.
 */
#include "content/world/format/warehouse_file.h"

#include <charconv>
#include <deque>
#include <filesystem>

#include "engine/render/palette.h"

namespace hn::world {
namespace {

constexpr Choice<WallStyle> kWallStyles[] = {
    {"cladding", WallStyle::Cladding}, {"brick", WallStyle::Brick}, {"planks", WallStyle::Planks}};
constexpr Choice<FloorStyle> kFloorStyles[] = {
    {"slabs", FloorStyle::Slabs}, {"tiles", FloorStyle::Tiles}, {"boards", FloorStyle::Boards}};

// Returns the name, not the colour. The lookup is made here because the line to blame is still at
// hand.
std::string ReadPaint(const Statement& line, size_t index, std::string_view what) {
  const std::string& name = line.Word(index, what);
  if (!palette::FindPoint(name)) line.Fail("no colour '{}' in the palette", name);
  return name;
}

Color ReadLight(const Statement& line, size_t index) {
  const std::string& word = line.Word(index, "colour");
  unsigned rgb = 0;
  const char* end = word.data() + word.size();
  // The length is tested first, so that word[0] exists. from_chars stops at the first letter that
  // is no hex digit: `#12G456` ends at G, short of `end`, and is refused.
  if (word.size() != 7 || word[0] != '#' || std::from_chars(word.data() + 1, end, rgb, 16).ptr != end) {
    line.Fail("a light's colour is written as #RRGGBB, not '{}'", word);
  }
  return Color::Hex(rgb);
}

// Returns false, with nothing changed, when the keyword is not about looks, so that the next
// reader can try the line. The scheme takes palette names, the lighting takes #RRGGBB.
bool ReadLook(const Statement& line, WarehouseFile& warehouse) {
  const std::string& key = line.Keyword();
  Scheme& scheme = warehouse.scheme;
  if (key == "floor") {
    warehouse.floorStyle = ReadNamed(line, 1, "floor", kFloorStyles);
    scheme.floor = ReadPaint(line, 2, "colour");
    scheme.lines = ReadPaint(line, 3, "colour of lines");
  } else if (key == "walls") {
    warehouse.wallStyle = ReadNamed(line, 1, "wall", kWallStyles);
    scheme.wall = ReadPaint(line, 2, "colour");
    scheme.plinth = ReadPaint(line, 3, "plinth colour");
    scheme.frame = ReadPaint(line, 4, "frame colour");
    scheme.roof = ReadPaint(line, 5, "roof colour");
  } else if (key == "racks") {
    scheme.upright = ReadPaint(line, 1, "upright colour");
    scheme.beam = ReadPaint(line, 2, "beam colour");
  } else if (key == "ground") {
    scheme.yard = ReadPaint(line, 1, "yard colour");
    scheme.ground = ReadPaint(line, 2, "outside colour");
  } else if (key == "sun") {
    warehouse.daylight.yaw = line.Number(1, "yaw");
    warehouse.daylight.pitch = line.Number(2, "pitch");
    warehouse.daylight.lighting.sun = ReadLight(line, 3);
  } else if (key == "sky") {
    scheme.sky = ReadPaint(line, 1, "colour");
    Lighting& lighting = warehouse.daylight.lighting;
    lighting.sky = ReadLight(line, 2);
    // Derived from the sky's light and not read from the file; red is cut least and blue most,
    // which makes it warmer.
    lighting.ground = (lighting.sky * Color{0.85f, 0.78f, 0.7f});
  } else {
    return false;
  }
  return true;
}

void ReadSetting(const Statement& line, const Catalogue& catalogue, WarehouseFile& warehouse) {
  const std::string& key = line.Keyword();
  // An `about` line is accepted and dropped. The readers run from left to right until one takes
  // the line.
  if (key == "about" || ReadLook(line, warehouse) || warehouse.furnishing.Read(line, catalogue)) return;
  if (key == "signs") {
    warehouse.signs = catalogue.List(line, 1, Role::Scenery);
  } else if (key == "surround") {
    warehouse.surround = catalogue.List(line, 1, Role::Scenery);
  } else if (key == "letters") {
    // AddLetter makes one glyph for each character of this word.
    warehouse.letters = line.Word(1, "word");
    if (warehouse.letters != "FORK" && warehouse.letters != "XMAS" && warehouse.letters != "BOO") {
      line.Fail("the letters spell FORK, XMAS or BOO");
    }
  } else if (key == "music") {
    warehouse.music = line.Word(1, "track");
  } else if (key == "snowing") {
    warehouse.snowing = true;
  } else if (key == "unmarked") {
    warehouse.unmarked = true;
  } else {
    line.Fail("unknown setting '{}'", key);
  }
}

/// A fitting hides the symbol of its ground, so it takes that of the nearest bare cell on its side of the walls.
Grid<Ground> SpreadGround(const WarehouseFile& warehouse) {
  const Grid<Stack>& cells = warehouse.plan.cells;
  Grid<Ground> ground(cells.Columns(), cells.Rows());
  Grid<char> known(cells.Columns(), cells.Rows());
  std::deque<Cell> open;
  // Bare cells of all three kinds start in one queue, so the search grows from all of them in step
  // and a fitting takes the kind that is fewest steps away. On a tie the earlier kind in this list
  // wins: two steps from both hall and yard gives hall.
  for (const auto& [role, kind] :
       {std::pair(Role::Floor, Ground::Hall), {Role::Yard, Ground::Yard}, {Role::Outside, Ground::Outside}}) {
    for (const Cell cell : cells.Cells()) {
      if (warehouse.plan.BaseRole(cell) != role) continue;
      ground.At(cell) = kind;
      known.At(cell) = true;
      open.push_back(cell);
    }
  }
  // The front cell is popped only after all its sides were looked at, as the body keeps reading
  // it.
  for (; !open.empty(); open.pop_front()) {
    for (const Side side : kSides) {
      const Cell next = open.front().Next(side);
      // Ground never spreads into a wall or a fence, and so cannot leak through one. A fitting
      // shut in by them without a bare cell keeps the grid's initial value.
      if (!cells.Contains(next) || known[next] || warehouse.IsBoundary(next)) continue;
      ground.At(next) = ground[open.front()];
      // Marked when queued, not when popped, so no cell enters the queue twice and the loop ends.
      known.At(next) = true;
      open.push_back(next);
    }
  }
  return ground;
}

void CheckEnclosed(const WarehouseFile& warehouse) {
  for (const Cell cell : warehouse.ground.Cells()) {
    // Nothing is missed by this: where the outside touches the hall or the yard, the cell of the
    // hall or the yard finds it.
    if (warehouse.ground[cell] == Ground::Outside) continue;
    for (const Side side : kSides) {
      const Cell next = cell.Next(side);
      if (warehouse.ground[next] != warehouse.ground[cell] && !warehouse.IsBoundary(next)) {
        warehouse.plan.Fail(cell, "a wall or a fence must part the hall, the yard and the outside");
      }
    }
  }
}

}  // namespace

// Returns false for a keyword of another reader. A repeated `stock`, `loads`, `dressing` or
// `shelves` replaces the earlier value and does not add to it.
bool Furnishing::Read(const Statement& statement, const Catalogue& catalogue) {
  const std::string& key = statement.Keyword();
  if (key == "key") {
    catalogue.ReadKey(statement, legend);
  } else if (key == "stock") {
    stock = catalogue.List(statement, 1, Role::Load);
  } else if (key == "loads") {
    loads = catalogue.List(statement, 1, Role::Load);
  } else if (key == "dressing") {
    dressing = catalogue.List(statement, 1, Role::Scenery);
  } else if (key == "shelves") {
    // The cast drops the fraction before the check: 2.9 counts as 2, and 0.5 becomes 0 and is
    // refused.
    shelves = static_cast<int>(statement.Number(1, "count"));
    if (shelves < 1 || shelves > 3) statement.Fail("a rack has 1, 2 or 3 shelves");
  } else {
    return false;
  }
  return true;
}

bool WarehouseFile::IsWallLine(Cell cell) const {
  const Role role = plan.BaseRole(cell);
  return role == Role::Wall || role == Role::Shutter || role == Role::Doorway;
}

bool WarehouseFile::IsBoundary(Cell cell) const { return IsWallLine(cell) || plan.BaseRole(cell) == Role::Fence; }

// Tries the four cells that meet at this corner and takes the ground of the first that is no
// boundary. For the side `^` these are the cell itself, the one above, the one to the right and
// the one diagonally between them. If all four are boundaries, the answer is the hall.
Ground WarehouseFile::QuarterGround(Cell cell, Side side) const {
  const Side other = Turned(side, 1);
  for (const Cell near : {cell, cell.Next(side), cell.Next(other), cell.Next(side).Next(other)}) {
    if (!IsBoundary(near)) return ground[near];
  }
  return Ground::Hall;
}

WarehouseFile ReadWarehouse(std::string_view text, const std::string& file, const Catalogue& catalogue) {
  Sections sections = SplitSections(text, file);
  WarehouseFile warehouse;
  // The name is the file's name without folder and extension: `some/north.txt` gives `north`.
  warehouse.name = std::filesystem::path(file).stem().string();
  // Must come before the settings are read, or it would wipe out what their `key` lines put in the
  // legend.
  warehouse.furnishing.legend = catalogue.GetLegend();
  for (const Statement& line : sections.settings) ReadSetting(line, catalogue, warehouse);
  if (warehouse.furnishing.stock.empty()) sections.first.Fail("the warehouse names no 'stock'");
  // Waits until all settings are read, since `stock` and `loads` may come in either order.
  if (warehouse.furnishing.loads.empty()) warehouse.furnishing.loads = warehouse.furnishing.stock;

  warehouse.plan = ReadPlan(std::move(sections.rows), warehouse.furnishing.legend);
  warehouse.ground = SpreadGround(warehouse);
  CheckEnclosed(warehouse);
  return warehouse;
}

}  // namespace hn::world
