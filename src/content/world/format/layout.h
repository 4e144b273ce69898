#pragma once

#include <vector>

#include "content/world/format/level_file.h"

namespace hn::world {

inline constexpr float kShelfPitch = 1.0f;  ///< Shelf n is n times this high.
inline constexpr float kPalletHeight = 0.18f;

/// A thing with its place worked out.
struct Placement : Mark {
  Cell cell;
  Vec3 position{0.0f};  ///< On the surface that it stands on.
  /// The way its front looks. For a pallet or a place that is the side where the forklift stands.
  Side facing = Side::South;
  float turn = 0.0f;            ///< Degrees on top of `facing`.
  const Thing* load = nullptr;  ///< Of a pallet.
  bool shelved = false;         ///< It stands in a rack.
  int shelves = 0;              ///< Of a rack.
  std::vector<int> slots;       ///< Of a rack: the shelves kept clear of stock, 0 being the floor.
  float rise = 0.0f;            ///< Of a ramp: how much higher it ends than it starts.

  Quat Rotation() const { return Euler(0, YawOf(facing) + turn, 0); }
  /// How a forklift stands when it works here.
  Quat Approach() const { return Euler(0, YawOf(Opposite(facing)), 0); }
  /// Doors and their switches, plates and their barriers belong together by this.
  int Channel() const { return number.value_or(1); }
};

/// A level's plan turned into things with poses: it finds which way they face, what they stand on and how high.
class Layout {
public:
  /// Throws a `ContentError` for what cannot be placed.
  explicit Layout(const LevelFile& level);
  Layout(const Layout&) = delete;

  const std::vector<Placement>& All() const { return _placements; }
  /// In reading order.
  std::vector<const Placement*> With(Role role) const;
  /// The first thing of `role` in the cell, if any.
  const Placement* At(Cell cell, Role role) const;

  /// The role of the lowest thing in the cell.
  Role BaseRole(Cell cell) const { return _plan.BaseRole(cell); }
  /// Something that no forklift can move stands in the cell.
  bool IsSolid(Cell cell) const;
  /// Nothing but bare or painted floor.
  bool IsBare(Cell cell) const;
  /// How many cells, up to `most`, a forklift could back away from `cell` towards `side`.
  int Clearance(Cell cell, Side side, int most, bool palletsBlock) const;
  /// The height of the floor, deck or ramp in the middle of the cell.
  float FloorHeight(Cell cell) const { return _floorHeight[cell]; }
  /// The point lifted onto the floor, deck or ramp of its cell.
  Vec3 OnFloor(Vec3 point) const { return point + Vec3(0.0f, FloorHeight(CellAt(point)), 0.0f); }

private:
  void AddImpliedRacks();
  void MeasureFloor();
  void PlaceStack(Cell cell);
  void PlaceBlock(Placement& placement, size_t layer);
  void FindDoorPocket(Placement& door) const;
  void ShapeRamp(Placement& ramp) const;
  void SeatOn(Placement& placement, Placement& support) const;
  void EvenOutRacks();
  Side ChooseFacing(const Placement& placement, const Placement* support) const;
  int RunLength(Cell cell, Side side, char symbol) const;
  const Thing* ChooseLoad(const Placement& pallet) const;

  const LevelFile& _level;
  Plan _plan;
  Grid<float> _floorHeight;
  Grid<char> _covered;  ///< By a thing of several cells that began in an earlier one.
  std::vector<Placement> _placements;
};

/// A forklift can lift it.
constexpr bool IsPallet(Role role) { return role == Role::Pallet || role == Role::SparePallet || role == Role::Loot; }
constexpr bool IsPlace(Role role) { return role == Role::Place || role == Role::SparePlace; }

}  // namespace hn::world
