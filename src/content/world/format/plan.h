#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/world/format/catalogue.h"
#include "content/world/format/grid.h"

namespace hn::world {

/// The difficulties at which a thing stands in its level.
enum class Presence { Always, NotOnEasy, HardOnly };

/// A symbol of a plan with the modifiers that follow it: `a2`, `@^`, `x!`.
struct Mark {
  char symbol = '.';
  const Thing* thing = nullptr;
  std::optional<int> number;
  std::optional<Side> arrow;
  Presence presence = Presence::Always;

  Role GetRole() const { return thing->role; }
};

/// What one cell holds, from the bottom up: `Ta` is a pallet on a trailer.
using Stack = std::vector<Mark>;

struct Plan {
  Grid<Stack> cells;
  std::vector<Statement> rows;

  /// The cell's word as it was written.
  const std::string& WordAt(Cell cell) const;
  /// The role of the cell's lowest mark; outside beyond the edges.
  Role BaseRole(Cell cell) const { return cells[cell].empty() ? Role::Outside : cells[cell].front().GetRole(); }
  /// Throws a `ContentError` that names the cell.
  [[noreturn]] void Fail(Cell cell, const std::string& reason) const;
};

/// A file's lines, sorted into the rows of its plan and the rest.
struct Sections {
  Statement first;
  std::vector<Statement> settings;
  std::vector<Statement> rows;
};

/// The plan stands between a line `plan` and a line `end`.
Sections SplitSections(std::string_view text, const std::string& file);

Plan ReadPlan(std::vector<Statement> rows, const Legend& legend);

bool IsModifier(char letter);
/// Applies a word of modifiers, such as `2>`, to `mark`. False when it holds anything else.
bool ApplyModifiers(std::string_view modifiers, Mark& mark);

}  // namespace hn::world
