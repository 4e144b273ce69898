/*
 * Keeps the items in use as local numbers in one table of slots, and the owned items as unlock
 * values by id. Writes go through `ChangeCurrentCustomization` without a check of the value; reads
 * go through `ItemIn`, which turns a number that names no item into 0.
 */
#include "player/inventory.h"

namespace hn {
namespace {

constexpr int kForkliftsWithOwnSlots = 10;
constexpr int kLearnersPlate = 31;

bool HasOwnSlots(int forklift) { return forklift >= 1 && forklift <= kForkliftsWithOwnSlots; }
// Forklifts 1 to 10 take slots 4 to 13, right after the four shared ones. Any other number, 0
// included, uses the shared paint slot.
int PaintSlot(int forklift) { return HasOwnSlots(forklift) ? kSlotDecal + forklift : kSlotPaint; }
// The own decal slots follow the paint slots: forklift 1 has 3 + 10 + 1 = 14 and forklift 10 has
// 23.
int DecalSlot(int forklift) { return kSlotDecal + (HasOwnSlots(forklift) ? kForkliftsWithOwnSlots + forklift : 0); }

}  // namespace

void Inventory::GrantStartingItems() {
  // Values are only raised, so a repeated call keeps upgrades: a forklift at 4 stays at 4.
  for (int id :
       {kForklifts.Id(0), kOperators.Id(0), kPaints.Id(0), kDecals.Id(0), kDecals.Id(1), kDecals.Id(kLearnersPlate)}) {
    ChangeUnlockData(id, kItemBought);
  }
  for (int id : {kForklifts.Id(8), kOperators.Id(1), kPaints.Id(1), kDecals.Id(2)}) ChangeUnlockData(id, kItemUnlocked);
}

int Inventory::GetCurrentForkliftType() const { return ItemIn(kSlotForklift, kForklifts); }
int Inventory::GetCurrentPaint() const { return ItemIn(kSlotPaint, kPaints); }
int Inventory::GetCurrentDriver() const { return ItemIn(kSlotOperator, kOperators); }
int Inventory::GetCurrentDecal() const { return ItemIn(kSlotDecal, kDecals); }
int Inventory::GetForkliftPaint(int forklift) const { return ItemIn(PaintSlot(forklift), kPaints); }
int Inventory::GetForkliftDecal(int forklift) const { return ItemIn(DecalSlot(forklift), kDecals); }

void Inventory::ChangeCurrentCustomization(int slot, int value) {
  // `at` throws for a slot outside the table.
  playerCurrentCustomizationDataTable.at(slot) = value;
}

void Inventory::ChangeForkliftPaint(int forklift, int paint) { ChangeCurrentCustomization(PaintSlot(forklift), paint); }
void Inventory::ChangeForkliftDecal(int forklift, int decal) { ChangeCurrentCustomization(DecalSlot(forklift), decal); }

void Inventory::SetNewItems(bool forklifts, bool paints, bool drivers, bool decals, int itemId) {
  _newItems = true;
  _newForklifts = forklifts;
  _newPaints = paints;
  _newDrivers = drivers;
  _newDecals = decals;
  _newItemID = itemId;
}

void Inventory::ResetNewItems() {
  // `_newPoster` keeps its value here, as it does in `SetNewItems`.
  _newItems = _newForklifts = _newPaints = _newDrivers = _newDecals = false;
  _newItemID = 0;
}

int Inventory::ItemIn(int slot, ItemRange kind) const {
  const int local = playerCurrentCustomizationDataTable[slot];
  return kind.HasLocal(local) ? local : 0;
}

}  // namespace hn
