/*
 * Keeps one value per lattice point in a single row-by-row array and converts between floor points
 * and cells. Lookups by point are clamped to the edge, while lookups by cell are not checked.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "playtest/autopilot/planning/ground_plan.h"

namespace hn::autopilot {

/// A value for each point of a square lattice over the floor.
template <class T>
class Raster {
public:
  Raster() = default;
  // The two extra points make the lattice cover `max`: 1 m at a spacing of 0.3 gives 3 + 2 = 5
  // points, the last at 1.2 m.
  Raster(Vec2 min, Vec2 max, float spacing, T value)
      : _origin(min),
        _spacing(spacing),
        _size(IVec2((max - min) / spacing) + 2),
        _values(static_cast<std::size_t>(_size.x) * _size.y, value) {}

  IVec2 Size() const { return _size; }
  Vec2 Min() const { return _origin; }
  Vec2 Max() const { return PointOf(_size - 1); }
  bool Contains(IVec2 cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < _size.x && cell.y < _size.y; }
  /// In cells, not rounded.
  Vec2 Coordinates(Vec2 point) const { return (point - _origin) / _spacing; }
  IVec2 Nearest(Vec2 point) const { return glm::clamp(IVec2(Coordinates(point) + 0.5f), IVec2(0), _size - 1); }
  Vec2 PointOf(IVec2 cell) const { return _origin + Vec2(cell) * _spacing; }

  // Needs a cell for which Contains holds; x = -1 would land in the row before.
  T& operator[](IVec2 cell) { return _values[cell.y * _size.x + cell.x]; }
  const T& operator[](IVec2 cell) const { return _values[cell.y * _size.x + cell.x]; }

  template <class Visit>
  void ForEachIn(Vec2 min, Vec2 max, Visit visit) const {
    // Clamping means that a box wholly outside still visits cells on the edge.
    const IVec2 first = Nearest(min);
    const IVec2 last = Nearest(max);
    for (int y = first.y; y <= last.y; ++y) {
      for (int x = first.x; x <= last.x; ++x) visit(IVec2(x, y));
    }
  }

private:
  Vec2 _origin{0};
  float _spacing = 1;
  IVec2 _size{0};
  std::vector<T> _values;
};

}  // namespace hn::autopilot
