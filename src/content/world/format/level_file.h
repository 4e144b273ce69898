#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/world/format/route.h"
#include "content/world/format/warehouse_file.h"

namespace hn::world {

enum class LevelMode {
  Career,
  Tutorial,
  Daily,
  Sandbox,
  Survival,
  Random,
  CheckpointTraining,
  PalletTraining,
  LetterTraining,
  TimeTraining,
  CrashTraining,
  Rodeo,
  Bowling,
  Basketball,
  Stacking,
};

constexpr bool IsRodeo(LevelMode mode) { return mode >= LevelMode::Rodeo; }

/// A thing set down off the grid by a line `put`.
struct Put {
  Mark mark;
  Vec3 position{0.0f};
  float turn = 0.0f;  ///< Degrees, on top of its arrow.
};

/// A volume that opens a pop-up of the tutorial.
struct Cue {
  int id = 0;
  Vec3 from{0.0f};
  Vec3 to{0.0f};
};

struct Round {
  int drops = 0;
  float interval = 0.0f;
};

/// How many of its slots a random delivery fills, both ends included.
struct Draw {
  int min = 0;
  int max = 0;
};

struct Draws {
  Draw pallets, cones, trips, extras;
  Statement source;
};

/// A file of assets/levels: what stands in a warehouse, and the job. docs/levels.md describes the format.
struct LevelFile {
  Statement idea;  ///< The first line, which takes the blame for what the file lacks.
  std::shared_ptr<const WarehouseFile> warehouse;
  Plan plan;
  Furnishing furnishing;
  LevelMode mode = LevelMode::Career;
  bool reversed = false;
  float time = 0.0f;         ///< The hard limit; a rodeo's time for the best score.
  float lettersTime = 0.0f;  ///< The limit for collecting the letters.
  float experience = 1.0f;   ///< Paid by a training.
  int leaderboard = 0;
  std::map<char, const Thing*> loads;  ///< By the pallet's symbol.
  std::vector<Put> puts;
  std::vector<Route> walkers;
  std::vector<Route> movers;
  std::vector<Route> lanes;
  std::vector<Cue> cues;
  std::vector<Round> rounds;
  bool singleDrops = false;  ///< Survival drops one pallet at a time, at any of the drop points.
  Draws draws;
  std::vector<Statement> solution;  ///< The `solve` lines, which name things that only the layout knows.
};

/// Finds a warehouse by its name; null when there is none.
using WarehouseSource = std::function<std::shared_ptr<const WarehouseFile>(const std::string& name)>;

LevelFile ReadLevel(std::string_view text, const std::string& file, const Catalogue& catalogue,
                    const WarehouseSource& warehouses);

}  // namespace hn::world
