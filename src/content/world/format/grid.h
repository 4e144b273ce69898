#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace hn::world {

/// The side of a plan's cell, in metres.
inline constexpr float kCellSize = 2.0f;

/// North is up in a plan and +z in the world.
enum class Side { North, East, South, West };
inline constexpr std::array kSides{Side::North, Side::East, Side::South, Side::West};

constexpr Side Turned(Side side, int quarters) { return static_cast<Side>((static_cast<int>(side) + quarters) & 3); }
constexpr Side Opposite(Side side) { return Turned(side, 2); }
constexpr bool IsNorthSouth(Side side) { return side == Side::North || side == Side::South; }
constexpr float YawOf(Side side) { return 90.0f * static_cast<float>(side); }

inline Vec3 DirectionOf(Side side) {
  const float sign = side == Side::North || side == Side::East ? 1.0f : -1.0f;
  return IsNorthSouth(side) ? Vec3(0.0f, 0.0f, sign) : Vec3(sign, 0.0f, 0.0f);
}

/// Where a column and a row, whole or not, lie on the floor. Both count from 0 at the top left.
inline Vec3 PlanToWorld(float column, float row) { return {column * kCellSize, 0.0f, -row * kCellSize}; }

struct Cell {
  int column = 0;
  int row = 0;

  bool operator==(const Cell&) const = default;

  Cell Next(Side side, int steps = 1) const {
    const int signedSteps = side == Side::East || side == Side::South ? steps : -steps;
    return IsNorthSouth(side) ? Cell{column, row + signedSteps} : Cell{column + signedSteps, row};
  }
  Vec3 Center() const { return PlanToWorld(static_cast<float>(column), static_cast<float>(row)); }
};

inline Cell CellAt(Vec3 position) {
  return {static_cast<int>(std::lround(position.x / kCellSize)),
          static_cast<int>(std::lround(-position.z / kCellSize))};
}

/// A value for each cell of a plan. Beyond its edges it reads as `T{}`.
template <typename T>
class Grid {
public:
  Grid() = default;
  Grid(int columns, int rows) : _columns(columns), _rows(rows), _values(static_cast<size_t>(columns * rows)) {}

  int Columns() const { return _columns; }
  int Rows() const { return _rows; }
  bool Contains(Cell cell) const {
    return cell.column >= 0 && cell.column < _columns && cell.row >= 0 && cell.row < _rows;
  }

  const T& operator[](Cell cell) const { return Contains(cell) ? _values[Index(cell)] : _beyond; }
  T& At(Cell cell) { return _values.at(Index(cell)); }

  /// Every cell in reading order, and as many rings of cells around them as `margin` says.
  std::vector<Cell> Cells(int margin = 0) const {
    std::vector<Cell> cells;
    for (int row = -margin; row < _rows + margin; ++row) {
      for (int column = -margin; column < _columns + margin; ++column) cells.push_back({column, row});
    }
    return cells;
  }

private:
  size_t Index(Cell cell) const { return static_cast<size_t>(cell.row * _columns + cell.column); }

  int _columns = 0;
  int _rows = 0;
  std::vector<T> _values;
  T _beyond{};
};

/// Variety that is the same at every load, so that a level always looks as its author saw it.
class Dice {
public:
  Dice(Cell cell, std::string_view salt)
      : _state(static_cast<uint32_t>(cell.column) * 73856093u ^ static_cast<uint32_t>(cell.row) * 19349663u) {
    for (const char letter : salt) _state = _state * 31u + static_cast<uint32_t>(letter);
  }

  /// From 0 up to, but not including, 1.
  float Roll() {
    uint32_t bits = _state += 0x9E3779B9u;
    bits = (bits ^ (bits >> 16)) * 0x21F0AAADu;
    bits = (bits ^ (bits >> 15)) * 0x735A2D97u;
    return static_cast<float>((bits ^ (bits >> 15)) >> 8) / 16777216.0f;
  }
  /// Within `reach` of zero.
  float Spread(float reach) { return (Roll() * 2.0f - 1.0f) * reach; }
  bool Chance(float share) { return Roll() < share; }

  template <typename T>
  const T& Pick(const std::vector<T>& choices) {
    return choices[static_cast<size_t>(Roll() * static_cast<float>(choices.size()))];
  }

private:
  uint32_t _state;
};

}  // namespace hn::world
