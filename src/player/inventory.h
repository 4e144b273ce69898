#pragma once

#include <array>

#include "player/best_table.h"
#include "player/items.h"

namespace hn {

inline constexpr int kItemIdCount = 250;

/// Slots of the customisation table. Each forklift from 1 on also has a paint and a decal slot of its own.
enum CustomizationSlot { kSlotForklift = 0, kSlotPaint = 1, kSlotOperator = 2, kSlotDecal = 3 };

/// What the player owns and what is in use.
class Inventory {
public:
  BestTable<kItemIdCount> playerUnlockDataTable;
  std::array<int, 30> playerCurrentCustomizationDataTable{};

  /// The shop's mark on the item that was won last. Not saved.
  bool _newItems = false;
  bool _newForklifts = false;
  bool _newPaints = false;
  bool _newDrivers = false;
  bool _newDecals = false;
  int _newItemID = 0;  ///< A local number, but a decal's item id.
  bool _newPoster = false;

  /// Unlock values by item id (see items.h). A lower value never replaces a higher one.
  int GetItemUnlockData(int id) const { return playerUnlockDataTable.Get(id); }
  void ChangeUnlockData(int id, int value) { playerUnlockDataTable.Raise(id, value); }

  /// Raises the items that every player owns, or may buy, from the start.
  void GrantStartingItems();

  /// Local numbers of the items in use. A saved number that names no item reads as the default item, 0.
  int GetCurrentForkliftType() const;
  int GetCurrentPaint() const;
  int GetCurrentDriver() const;
  int GetCurrentDecal() const;
  int GetForkliftPaint(int forklift) const;
  int GetForkliftDecal(int forklift) const;

  void ChangeCurrentCustomization(int slot, int value);
  void ChangeForkliftPaint(int forklift, int paint);
  void ChangeForkliftDecal(int forklift, int decal);

  void SetNewItems(bool forklifts, bool paints, bool drivers, bool decals, int itemId);
  void ResetNewItems();

private:
  int ItemIn(int slot, ItemRange kind) const;
};

}  // namespace hn
