/*
 * Reads the solution lines of a level into steps for moving, delivering, visiting and waiting.
 * Words are resolved against the layout and then against site.pallets, so the pallets must be
 * built first.
 */
#include "content/world/level/job.h"

namespace hn::world {
namespace {

/// The things in the cell that `word` points at, from the bottom up. A symbol picks its own thing only.
std::vector<const Placement*> ThingsAt(const Site& site, const Statement& line, std::string_view word) {
  const Cell cell = CellAt(ReadPoint(site.level.plan, line, word));
  std::vector<const Placement*> things;
  for (const Placement& thing : site.layout.All()) {
    // A pair such as "3,4" takes everything in the cell, while a symbol takes only what bears that
    // symbol.
    if (thing.cell == cell && (ToPair(word, ',') || thing.symbol == word.front())) things.push_back(&thing);
  }
  return things;
}

const Placement* PalletAt(const Site& site, const Statement& line, std::string_view word) {
  for (const Placement* thing : ThingsAt(site, line, word)) {
    if (site.pallets.contains(thing)) return thing;
  }
  return nullptr;
}

SolutionStep ReadMove(const Site& site, const Statement& line, std::string_view from, std::string_view to) {
  const Placement* pallet = PalletAt(site, line, from);
  if (!pallet) line.Fail("there is no pallet at '{}'", from);
  const std::vector<const Placement*> things = ThingsAt(site, line, to);
  if (things.empty()) line.Fail("there is nothing at '{}' to set a pallet on; mark the cell with '&'", to);

  // The list runs from the bottom up, so the pallet goes on the topmost thing.
  const Placement& target = *things.back();
  const Role role = target.GetRole();
  // A line is loaded from its start, the way that it runs.
  const bool runs = role == Role::Conveyor || role == Role::Rollers;
  // OnFloor already includes a deck's height, so adding its top as well would raise the target
  // twice.
  const float top = role == Role::Deck ? 0.0f : target.thing->top;
  return {.kind = SolutionStep::Kind::Move,
          .pallet = site.pallets.at(pallet),
          .position = (role == Role::Deck ? site.layout.OnFloor(target.position) : target.position) + kUp * top,
          .heading = DirectionOf(runs ? target.facing : Opposite(target.facing))};
}

SolutionStep ReadStep(const Site& site, const Statement& line, std::string_view word) {
  if (const size_t arrow = word.find('>'); arrow != std::string_view::npos) {
    return ReadMove(site, line, word.substr(0, arrow), word.substr(arrow + 1));
  }
  // A coordinate pair without an arrow is a place to visit, even if a pallet stands there. Only a
  // symbol can mean a delivery, and only when its pallet has the plain Pallet role.
  const Placement* pallet = ToPair(word, ',') ? nullptr : PalletAt(site, line, word);
  if (pallet && pallet->GetRole() == Role::Pallet) {
    return {.kind = SolutionStep::Kind::Deliver, .pallet = site.pallets.at(pallet)};
  }
  return {.kind = SolutionStep::Kind::Visit, .position = site.layout.OnFloor(ReadPoint(site.level.plan, line, word))};
}

}  // namespace

std::vector<SolutionStep> ReadSolution(const Site& site) {
  std::vector<SolutionStep> steps;
  for (const Statement& line : site.level.solution) {
    // The first word of a line is not a step. "wait" also uses up the word after it, so "wait 5
    // a>b" gives a wait of 5 seconds and then a move.
    for (size_t at = 1; at < line.words.size(); ++at) {
      if (line.words[at] == "wait") {
        steps.push_back({.kind = SolutionStep::Kind::Wait, .seconds = line.Number(++at, "seconds")});
      } else {
        steps.push_back(ReadStep(site, line, line.words[at]));
      }
    }
  }
  return steps;
}

}  // namespace hn::world
