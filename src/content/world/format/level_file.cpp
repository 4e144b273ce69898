/*
 * Reads a level's text into a LevelFile. ReadLevel splits the text into settings and plan rows,
 * finds the warehouse, reads the plan with its legend and compares the two, and only then reads
 * the remaining settings, which refer to points and symbols of the plan. Each setting goes through
 * ReadSetting to a small reader for its keyword. Errors are raised on the statement or cell at
 * fault, so that the message can point there.
 */
#include "content/world/format/level_file.h"

#include <algorithm>

namespace hn::world {
namespace {

// The words that may follow 'mode' in a level; ReadSetting looks them up here.
constexpr Choice<LevelMode> kModes[] = {
    {"career", LevelMode::Career},
    {"tutorial", LevelMode::Tutorial},
    {"daily", LevelMode::Daily},
    {"sandbox", LevelMode::Sandbox},
    {"survival", LevelMode::Survival},
    {"random", LevelMode::Random},
    {"train_checkpoints", LevelMode::CheckpointTraining},
    {"train_pallets", LevelMode::PalletTraining},
    {"train_letters", LevelMode::LetterTraining},
    {"train_time", LevelMode::TimeTraining},
    {"train_crashes", LevelMode::CrashTraining},
    {"rodeo", LevelMode::Rodeo},
    {"bowling", LevelMode::Bowling},
    {"basketball", LevelMode::Basketball},
    {"stacking", LevelMode::Stacking},
};

// Each word leads to the member that it fills, so ReadDraws can store any of the ranges with one
// assignment.
constexpr Choice<Draw Draws::*> kDraws[] = {
    {"pallets", &Draws::pallets}, {"cones", &Draws::cones}, {"trips", &Draws::trips}, {"extras", &Draws::extras}};

// Each character after the name is a pallet's symbol, so 'ab c' gives the load to a, b and c. A
// later line replaces an earlier one for the same symbol. The level keeps a pointer to the load,
// not a copy.
void ReadLoad(const Statement& line, const Catalogue& catalogue, LevelFile& level) {
  const Thing& load = catalogue.Named(line, 1);
  if (load.role != Role::Load) line.Fail("'{}' is not a load", load.name);
  for (const std::string& word : line.Rest(2, "pallets")) {
    for (const char symbol : word) {
      // Called for its check alone; a symbol may stand in several cells.
      FindMark(level.plan, line, std::string(1, symbol), /*mustBeUnique=*/false);
      level.loads[symbol] = &load;
    }
  }
}

Put ReadPut(const Statement& line, const Catalogue& catalogue, const Plan& plan) {
  Put put;
  put.mark.thing = &catalogue.Named(line, 1);
  put.position = ReadPoint(plan, line, line.Word(2, "point"));
  // Other roles must be drawn in the plan, whose cells are what the layout consults for solid
  // things, clearance and supports.
  switch (put.mark.GetRole()) {
    case Role::Scenery:
    case Role::Paint:
    case Role::Obstacle:
    case Role::Loose:
    case Role::Worker:
    case Role::Letter:
    case Role::Poster:
    case Role::Snowball:
    case Role::Pin:
    case Role::Ball:
    case Role::Basket: break;
    default: line.Fail("'{}' belongs in the plan", put.mark.thing->name);
  }
  // 'turn' and 'up' take the next word as their value, which is why `at` moves on inside the call.
  // Other words must be modifiers that a mark in the plan could carry.
  for (size_t at = 3; at < line.words.size(); ++at) {
    if (line.words[at] == "turn") {
      put.turn = line.Number(++at, "angle");
    } else if (line.words[at] == "up") {
      put.position.y = line.Number(++at, "height");
    } else if (!ApplyModifiers(line.words[at], put.mark)) {
      line.Fail("unknown option '{}'", line.words[at]);
    }
  }
  return put;
}

// '3x25' becomes 3 drops and 25 seconds. The first number must be at least 1, so cutting off its
// fraction never leaves a round without drops.
void ReadRounds(const Statement& line, LevelFile& level) {
  for (const std::string& word : line.Rest(1, "rounds")) {
    const auto round = ToPair(word, 'x');
    if (word == "single") {
      level.singleDrops = true;
    } else if (round && round->first >= 1.0f && round->second > 0.0f) {
      level.rounds.push_back({static_cast<int>(round->first), round->second});
    } else {
      line.Fail("a round is written as DROPSxSECONDS, like 3x25, not '{}'", word);
    }
  }
}

// Words come in pairs of a slot and its range, as in 'pallets 2-4 cones 0-3'. Equal ends are
// allowed and a reversed range is not.
void ReadDraws(const Statement& line, Draws& draws) {
  // Keeps the line so that CheckRandom can report a bad draw where it was written.
  draws.source = line;
  for (size_t at = 1; at < line.words.size(); at += 2) {
    const auto range = ToPair(line.Word(at + 1, "range"), '-');
    if (!range || range->first > range->second) line.Fail("a range is written like 2-4, not '{}'", line.words[at + 1]);
    draws.*ReadNamed(line, at, "slot", kDraws) = {static_cast<int>(range->first), static_cast<int>(range->second)};
  }
}

// Needs the plan and the furnishing already in place. Settings that may be repeated, such as 'put'
// or 'walker', add to a list, while a repeated 'mode' or 'times' overwrites the earlier value.
void ReadSetting(const Statement& line, const Catalogue& catalogue, LevelFile& level) {
  const std::string& key = line.Keyword();
  const Plan& plan = level.plan;
  if (key == "mode") {
    level.mode = ReadNamed(line, 1, "mode", kModes);
  } else if (key == "reversed") {
    level.reversed = true;
  } else if (key == "times") {
    level.time = line.Number(1, "time");
    // With one time given, the letters share it.
    level.lettersTime = line.words.size() > 2 ? line.Number(2, "time for the letters") : level.time;
  } else if (key == "experience") {
    level.experience = line.Number(1, "amount");
  } else if (key == "leaderboard") {
    level.leaderboard = static_cast<int>(line.Number(1, "id"));
  } else if (key == "load") {
    ReadLoad(line, catalogue, level);
  } else if (key == "put") {
    level.puts.push_back(ReadPut(line, catalogue, plan));
  } else if (key == "walker") {
    level.walkers.push_back(ReadRoute(plan, line, 1));
  } else if (key == "mover") {
    level.movers.push_back(ReadRoute(plan, line, 1));
  } else if (key == "lane") {
    level.lanes.push_back(ReadRoute(plan, line, 1));
  } else if (key == "cue") {
    level.cues.push_back({static_cast<int>(line.Number(1, "id")), ReadPoint(plan, line, line.Word(2, "corner")),
                          ReadPoint(plan, line, line.Word(3, "opposite corner"))});
  } else if (key == "rounds") {
    ReadRounds(line, level);
  } else if (key == "draw") {
    ReadDraws(line, level.draws);
  } else if (key == "solve") {
    // Kept as it stands, without looking at its words.
    level.solution.push_back(line);
  } else if (key != "idea" && key != "warehouse") {
    // 'idea' and 'warehouse' get this far but were dealt with in ReadLevel, so they must not count
    // as unknown.
    line.Fail("unknown setting '{}'", key);
  }
}

// Where the warehouse has one of these, a level may draw things of its own; elsewhere it must
// repeat the warehouse's symbol.
bool IsOpenGround(Role role) {
  return role == Role::Floor || role == Role::Yard || role == Role::Doorway || role == Role::Paint ||
         role == Role::Snow;
}

/// A row that slipped by a cell shows here, as a wall or a fitting out of place.
void CheckAgainstWarehouse(const LevelFile& level) {
  const Plan& building = level.warehouse->plan;
  const Plan& plan = level.plan;
  // The sizes must match before the loop, which uses the same cell in both plans.
  if (plan.cells.Columns() != building.cells.Columns() || plan.cells.Rows() != building.cells.Rows()) {
    plan.rows.front().Fail("the plan has {} x {} cells, its warehouse {} x {}", plan.cells.Columns(), plan.cells.Rows(),
                           building.cells.Columns(), building.cells.Rows());
  }
  for (const Cell cell : plan.cells.Cells()) {
    const Mark& fixed = building.cells[cell].front();
    const Mark& mark = plan.cells[cell].front();
    // A numbered mark may replace the rack's symbol, because the layout puts a rack under it
    // again.
    const bool slotInRack = fixed.GetRole() == Role::Rack && mark.number;
    if (!IsOpenGround(fixed.GetRole()) && mark.symbol != fixed.symbol && !slotInRack) {
      plan.Fail(cell, fmt::format("the warehouse has '{}' here", building.WordAt(cell)));
    }
    const Role role = mark.GetRole();
    // The opposite case: over open ground a level may not add an outside or a shutter.
    if ((role == Role::Outside || role == Role::Shutter) && role != fixed.GetRole()) {
      plan.Fail(cell, "only a warehouse can have this");
    }
  }
}

}  // namespace

LevelFile ReadLevel(std::string_view text, const std::string& file, const Catalogue& catalogue,
                    const WarehouseSource& warehouses) {
  Sections sections = SplitSections(text, file);
  LevelFile level;
  // Until a 'draw' line is read, errors about draws point to the level's first line.
  level.idea = level.draws.source = sections.first;
  if (level.idea.Keyword() != "idea") level.idea.Fail("a level begins with a line 'idea'");

  const auto home = std::ranges::find(sections.settings, "warehouse", &Statement::Keyword);
  if (home == sections.settings.end()) level.idea.Fail("the level names no 'warehouse'");
  level.warehouse = warehouses(home->Word(1, "name"));
  if (!level.warehouse) home->Fail("no warehouse '{}'", home->words[1]);

  // The plan needs the legend, and the other settings point into the plan.
  level.furnishing = level.warehouse->furnishing;
  // The furnishing is the level's own copy, so its lines override the warehouse's defaults for
  // this level alone. Lines that it accepts are removed, or ReadSetting would see them as well.
  // This has to precede ReadPlan, which needs the finished legend.
  std::erase_if(sections.settings, [&](const Statement& line) { return level.furnishing.Read(line, catalogue); });
  level.plan = ReadPlan(std::move(sections.rows), level.furnishing.legend);
  CheckAgainstWarehouse(level);
  for (const Statement& line : sections.settings) ReadSetting(line, catalogue, level);
  return level;
}

}  // namespace hn::world
