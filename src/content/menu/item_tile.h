#pragma once

#include "content/ui/kit.h"
#include "menu/widgets/shop_item.h"

namespace hn {

inline constexpr Vec2 kItemTileSize{250, 310};

/// A shop tile, named after `localId` and locked. It is a button with no handler yet; give its `shopItem` a price.
kit::Node AddItemTile(kit::Node parent, shopItem::ItemType type, int localId, Rarity rarity);

/// A larger tile with no price, for prizes of one kind, blank until it is shown one through `IRewardTile`.
kit::Node AddRewardTile(kit::Node parent, std::string name, shopItem::ItemType type);

}  // namespace hn
