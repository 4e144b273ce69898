#pragma once

#include <vector>

#include "content/world/format/plan.h"
#include "levels/ambience/walk_point.h"

namespace hn::world {

struct Stop {
  Vec3 position{0.0f};
  walkPoint::WalkPointBehaviour gait = walkPoint::WalkPointBehaviour::Walking;  ///< Of the leg that leaves it.
  walkPoint::WalkPointIdleBreak gesture = walkPoint::WalkPointIdleBreak::None;
  float wait = 0.0f;  ///< Seconds.
};

/// The way of a walker, a moving pallet or a painted lane.
struct Route {
  enum class Ending { TurnBack, Loop, Halt };

  std::vector<Stop> stops;
  Ending ending = Ending::TurnBack;
  float speed = 0.9f;  ///< Of a moving pallet, m/s.
};

/// Reads points, with gaits before them and gestures after them, from the word at `index` on.
Route ReadRoute(const Plan& plan, const Statement& line, size_t index);

/// A mark of a plan and where it is.
struct FoundMark {
  Cell cell;
  const Mark* mark = nullptr;
};

/// The mark that `word` names by its symbol, and by its number if one follows: `A`, `&2`, `U1`.
FoundMark FindMark(const Plan& plan, const Statement& line, std::string_view word, bool mustBeUnique = true);

/// A point on the floor, written as COLUMN,ROW or as a mark.
Vec3 ReadPoint(const Plan& plan, const Statement& line, std::string_view word);

}  // namespace hn::world
