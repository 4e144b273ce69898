#pragma once

#include <array>
#include <utility>

#include "engine/core/math.h"

namespace hn {

enum class Swipe { None, Up, Down, Left, Right, UpLeft, UpRight, DownLeft, DownRight };
enum class SwipeContinous { None, Up, Down, Left, Right, UpLeft, UpRight, DownLeft, DownRight };

/// The diagonals are not normalised, so they catch whatever the four axes leave.
struct CardinalDirection {
  static constexpr Vec2 Up{0, 1}, Down{0, -1}, Right{1, 0}, Left{-1, 0};
  static constexpr Vec2 UpRight{1, 1}, UpLeft{-1, 1}, DownRight{1, -1}, DownLeft{-1, -1};
};

template <class Direction>
using DirectionTable = std::array<std::pair<Direction, Vec2>, 8>;

template <class Direction>
inline constexpr DirectionTable<Direction> kDirectionTable{{
    {Direction::Up, CardinalDirection::Up},
    {Direction::Down, CardinalDirection::Down},
    {Direction::Right, CardinalDirection::Right},
    {Direction::Left, CardinalDirection::Left},
    {Direction::UpRight, CardinalDirection::UpRight},
    {Direction::UpLeft, CardinalDirection::UpLeft},
    {Direction::DownRight, CardinalDirection::DownRight},
    {Direction::DownLeft, CardinalDirection::DownLeft},
}};

/// The first entry whose dot product with the heading of `travel` is above `threshold`.
template <class Direction>
Direction DirectionOf(Vec2 travel, const DirectionTable<Direction>& table, float threshold) {
  if (glm::length(travel) <= 0.00001f) return Direction::None;
  for (const auto& [direction, vector] : table) {
    if (glm::dot(glm::normalize(travel), vector) > threshold) return direction;
  }
  return Direction::None;
}

}  // namespace hn
