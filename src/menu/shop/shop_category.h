#pragma once

#include "menu/widgets/shop_item.h"
#include "player/inventory.h"

namespace hn {

/// The shop's four categories are numbered as the kinds of its tiles, and their buttons are named by those numbers.
using ShopCategory = shopItem::ItemType;
inline constexpr int kShopCategoryCount = 4;

RewardType KindOf(ShopCategory category);

/// The local number of the category's item that is in use; of paints and decals, on the forklift that is.
int ItemInUse(const Inventory& items, ShopCategory category);
void PutInUse(Inventory& items, ShopCategory category, int local);

/// Whether the item that was won last, and has not been looked at, is in this category.
bool HasNewItem(const Inventory& items, ShopCategory category);

}  // namespace hn
