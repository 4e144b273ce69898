/*
 * Reads a route's words into stops, and finds the points that words name. ReadRoute tries each
 * word as an ending, a gait, a gesture, `wait` or `speed`, and passes what is left to ReadPoint.
 * ReadPoint takes a pair of numbers itself and leaves other words to FindMark, which searches the
 * plan.
 */
#include "content/world/format/route.h"

namespace hn::world {
namespace {

using Gait = walkPoint::WalkPointBehaviour;
using Gesture = walkPoint::WalkPointIdleBreak;

// Replaced by a `wait` that follows the gesture; a gesture that follows a `wait` replaces that in
// turn.
constexpr float kGestureSeconds = 3.0f;

constexpr Choice<Gait> kGaits[] = {
    {"walk", Gait::Walking},
    {"carry", Gait::Walking_Carrying},
    {"haul", Gait::Walking_Carrying_Big_Box},
    {"sneak", Gait::Walking_Silently},
    {"run", Gait::Running},
    {"flee", Gait::Running_Scared},
    {"jog", Gait::Jogging},
    {"roam", Gait::RandomWalkRun},
};

constexpr Choice<Gesture> kGestures[] = {
    {"idle", Gesture::Random},          {"wave", Gesture::Wave},
    {"peer", Gesture::Look_Around},     {"shake", Gesture::Shake},
    {"rub", Gesture::Shoulder_Rubbing}, {"stretch", Gesture::Arm_Stretching},
    {"talk", Gesture::Arm_Gesture},     {"look", Gesture::Looking},
    {"point", Gesture::Pointing},       {"search", Gesture::Search_Pockets},
};

constexpr Choice<Route::Ending> kEndings[] = {{"loop", Route::Ending::Loop}, {"once", Route::Ending::Halt}};

}  // namespace

Route ReadRoute(const Plan& plan, const Statement& line, size_t index) {
  Route route;
  Gait gait = Gait::Walking;
  const auto lastStop = [&]() -> Stop& {
    if (route.stops.empty()) line.Fail("a gesture or a wait follows its point");
    return route.stops.back();
  };
  for (; index < line.words.size(); ++index) {
    const std::string& word = line.words[index];
    if (const auto ending = FindNamed(kEndings, word)) {
      route.ending = *ending;
    } else if (const auto newGait = FindNamed(kGaits, word)) {
      gait = *newGait;
      // A gait belongs to the leg ahead, so it changes the last stop and stays in force for later
      // ones. In `A run B walk C`, A runs; B is created running and then set to walk, as is C.
      if (!route.stops.empty()) route.stops.back().gait = gait;
    } else if (const auto gesture = FindNamed(kGestures, word)) {
      lastStop().gesture = *gesture;
      lastStop().wait = kGestureSeconds;
    } else if (word == "wait") {
      // Steps onto the number, so that the loop does not take it for a point.
      lastStop().wait = line.Number(++index, "seconds");
    } else if (word == "speed") {
      route.speed = line.Number(++index, "speed");
    } else {
      route.stops.push_back({.position = ReadPoint(plan, line, word), .gait = gait});
    }
  }
  if (route.stops.size() < 2) line.Fail("a route has at least two points");
  return route;
}

// Matches the symbol, and the number if one is given: `A` finds A and A2, `A2` only the latter.
// Arrows and presences in `word` are accepted but not compared. Without `mustBeUnique`, the last
// match in the order of the cells is returned. The mark returned belongs to the plan and must not
// outlive it.
FoundMark FindMark(const Plan& plan, const Statement& line, std::string_view word, bool mustBeUnique) {
  Mark wanted;
  if (word.empty() || !ApplyModifiers(word.substr(1), wanted)) line.Fail("'{}' is neither COLUMN,ROW nor a mark", word);
  FoundMark found;
  for (const Cell cell : plan.cells.Cells()) {
    for (const Mark& mark : plan.cells[cell]) {
      if (mark.symbol != word.front() || (wanted.number && mark.number != wanted.number)) continue;
      if (found.mark && mustBeUnique) line.Fail("the plan has more than one '{}'; write COLUMN,ROW", word);
      found = {cell, &mark};
    }
  }
  if (!found.mark) line.Fail("the plan has no '{}'", word);
  return found;
}

Vec3 ReadPoint(const Plan& plan, const Statement& line, std::string_view word) {
  const auto pair = ToPair(word, ',');
  // A word such as `3,x` also ends up here, and FindMark refuses it because `,x` is no modifier.
  if (!pair) return FindMark(plan, line, word).cell.Center();
  const Vec3 point = PlanToWorld(pair->first, pair->second);
  // Coordinates may be fractions, so the check is on the cell that the point falls in.
  if (!plan.cells.Contains(CellAt(point))) line.Fail("{} lies off the plan", word);
  return point;
}

}  // namespace hn::world
