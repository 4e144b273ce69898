/*
 * Translates a shop category into inventory calls, mostly by indexing four-entry arrays with the
 * category's number, so each array must keep the order operator, forklift, paint, decal.
 */
#include "menu/shop/shop_category.h"

namespace hn {

RewardType KindOf(ShopCategory category) {
  using enum RewardType;
  return std::array{Operator, Forklift, Paint, Decal}.at(static_cast<int>(category));
}

int ItemInUse(const Inventory& items, ShopCategory category) {
  // Paint and decal are looked up by forklift, so the one in use has to be known first.
  const int forklift = items.GetCurrentForkliftType();
  return std::array{items.GetCurrentDriver(), forklift, items.GetForkliftPaint(forklift),
                    items.GetForkliftDecal(forklift)}
      .at(static_cast<int>(category));
}

void PutInUse(Inventory& items, ShopCategory category, int local) {
  switch (category) {
    case ShopCategory::Operator: return items.ChangeCurrentCustomization(kSlotOperator, local);
    case ShopCategory::Forklift: return items.ChangeCurrentCustomization(kSlotForklift, local);
    case ShopCategory::Paint: return items.ChangeForkliftPaint(items.GetCurrentForkliftType(), local);
    case ShopCategory::Decal: return items.ChangeForkliftDecal(items.GetCurrentForkliftType(), local);
  }
}

bool HasNewItem(const Inventory& items, ShopCategory category) {
  const std::array flags{items._newDrivers, items._newForklifts, items._newPaints, items._newDecals};
  // The general flag and the category's own must both be set; at() throws for a number outside 0
  // to 3.
  return items._newItems && flags.at(static_cast<int>(category));
}

}  // namespace hn
