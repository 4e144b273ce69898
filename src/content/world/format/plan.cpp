/*
 * Turns a file's text into a grid of cells, each a stack of marks. SplitSections sorts the
 * statements into plan rows and settings, so that a caller can complete the legend before ReadPlan
 * looks symbols up in it. ReadPlan then reads the cells one by one through ReadStack, which hands
 * the letters after a symbol to ApplyModifiers.
 */
#include "content/world/format/plan.h"

#include <algorithm>
#include <cctype>

namespace hn::world {
namespace {

constexpr std::string_view kArrows = "^>v<";  // In the order of Side.

// The cast matters: std::isdigit is undefined for a negative char, such as a byte of UTF-8 text.
bool IsDigit(char letter) { return std::isdigit(static_cast<unsigned char>(letter)) != 0; }

Stack ReadStack(const Plan& plan, Cell cell, const Legend& legend) {
  const std::string_view word = plan.WordAt(cell);
  Stack stack;
  for (auto at = word.begin(); at != word.end();) {
    // A bare arrow is painted on the floor.
    const bool bareArrow = at == word.begin() && kArrows.find(*at) != std::string_view::npos;
    Mark mark;
    // A bare arrow is not consumed here, so the scan below reads it as a modifier: `>2` becomes
    // the mark `'` with the arrow `>` and the number 2.
    mark.symbol = bareArrow ? '\'' : *at++;
    const auto entry = legend.find(mark.symbol);
    if (entry == legend.end()) plan.Fail(cell, fmt::format("'{}' is not in the legend", mark.symbol));
    mark.thing = Dice(cell, "variant").Pick(entry->second);

    const auto next = std::find_if_not(at, word.end(), IsModifier);
    ApplyModifiers({at, next}, mark);
    stack.push_back(mark);
    at = next;
  }
  return stack;
}

}  // namespace

const std::string& Plan::WordAt(Cell cell) const {
  return rows[static_cast<size_t>(cell.row)].words[static_cast<size_t>(cell.column)];
}

void Plan::Fail(Cell cell, const std::string& reason) const {
  rows[static_cast<size_t>(cell.row)].Fail("'{}' at {},{}: {}", WordAt(cell), cell.column, cell.row, reason);
}

Sections SplitSections(std::string_view text, const std::string& file) {
  Sections sections;
  // Holds one empty word, so that Keyword() has something to return and Fail a line to blame even
  // when the text has no statements.
  sections.first = {file, 1, {""}};
  bool inPlan = false;
  for (Statement& statement : SplitStatements(text, file)) {
    if (sections.first.Keyword().empty()) sections.first = statement;
    // `end` counts inside a plan and `plan` outside it, so a second plan adds its rows to the
    // first.
    if (statement.Keyword() == (inPlan ? "end" : "plan")) {
      inPlan = !inPlan;
    } else {
      (inPlan ? sections.rows : sections.settings).push_back(std::move(statement));
    }
  }
  if (sections.rows.empty()) sections.first.Fail("the file has no plan");
  if (inPlan) sections.rows.back().Fail("the plan has no 'end'");
  return sections;
}

Plan ReadPlan(std::vector<Statement> rows, const Legend& legend) {
  const size_t columns = rows.front().words.size();
  for (const Statement& row : rows) {
    if (row.words.size() != columns) row.Fail("this row has {} cells, the first has {}", row.words.size(), columns);
  }
  // The rows are counted before they are moved, as braces evaluate from left to right. ReadStack
  // needs them in the plan, because it reads through WordAt.
  Plan plan{Grid<Stack>(static_cast<int>(columns), static_cast<int>(rows.size())), std::move(rows)};
  for (const Cell cell : plan.cells.Cells()) plan.cells.At(cell) = ReadStack(plan, cell, legend);
  return plan;
}

bool IsModifier(char letter) {
  return IsDigit(letter) || letter == '!' || letter == '?' || kArrows.find(letter) != std::string_view::npos;
}

// Checks the whole word first, so a refused word leaves `mark` as it was. Of several arrows or
// presences, the last one wins.
bool ApplyModifiers(std::string_view modifiers, Mark& mark) {
  if (!std::ranges::all_of(modifiers, IsModifier)) return false;
  for (const char letter : modifiers) {
    if (IsDigit(letter)) {
      // Capped at each digit, so that a long number cannot overflow: `12345` runs through 1, 12,
      // 123, 999 and 999.
      mark.number = std::min(mark.number.value_or(0) * 10 + (letter - '0'), 999);
    } else if (letter == '!' || letter == '?') {
      mark.presence = letter == '!' ? Presence::HardOnly : Presence::NotOnEasy;
    } else {
      mark.arrow = static_cast<Side>(kArrows.find(letter));
    }
  }
  return true;
}

}  // namespace hn::world
