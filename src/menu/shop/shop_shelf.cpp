/*
 * Manages one category's list of tiles. BuildShopItemsCache collects the tiles and their new
 * markers from the scroll view, and the other methods work on that cache, so it must be rebuilt
 * when the tiles change. Ownership is read through UnlockValue, which keeps the tile states, the
 * owned count and the offer buttons in agreement. The shelf changes only what is displayed;
 * purchases are made elsewhere.
 */
#include "menu/shop/shop_shelf.h"

#include "core/texts.h"
#include "menu/shop/forklift_upgrade_rules.h"
#include "player/player_data_manager.h"

namespace hn {

void ShopShelf::BuildShopItemsCache() {
  constexpr int kMarkersExpected = 64;
  _shopItemsCache.clear();
  _newMarkerById.clear();
  _newMarkerById.reserve(kMarkersExpected);
  for (Object* child : view.scrollView->Owner().Child(0).Children()) {
    shopItem* tile = child->Get<shopItem>();
    if (!tile) continue;
    // Markers are found by the player data's number for a new item, which for decals is converted
    // from the local one. Tiles stay keyed by the local number.
    const int key = category == ShopCategory::Decal ? kDecals.Id(tile->_itemID) : tile->_itemID;
    // False in second means that the key was taken: the later tile replaces the earlier one, which
    // can no longer be found by its number.
    if (!_newMarkerById.insert_or_assign(key, tile->_exclamation).second) {
      log::Warn("Duplicate shop item id={} in category={} on '{}'", key, static_cast<int>(category), child->Name());
    }
    _shopItemsCache.insert_or_assign(tile->_itemID, tile);
    Hide(tile->_exclamation);
  }
  Hide(view.newIcon);
}

shopItem* ShopShelf::Tile(int local) const {
  const auto tile = _shopItemsCache.find(local);
  return tile == _shopItemsCache.end() ? nullptr : tile->second.Get();
}

Object* ShopShelf::NewMarker(int newItemId) const {
  const auto marker = _newMarkerById.find(newItemId);
  return marker == _newMarkerById.end() ? nullptr : marker->second.Get();
}

int ShopShelf::UnlockValue(const shopItem& tile) const {
  // The larger value wins, so an always owned tile counts as bought even with nothing saved, while
  // a higher saved value is kept.
  return std::max(Player().items.GetItemUnlockData(ItemId(tile)), tile._alwaysOwned ? kItemBought : kItemLocked);
}

bool ShopShelf::CanAfford(const shopItem& tile) {
  const Wallet& wallet = Player().wallet;
  // A balance equal to the price is enough.
  return double{tile._price} <= (tile._BuyForLetters ? wallet.playerLetters : wallet.playerCash);
}

void ShopShelf::Refresh() const {
  const int inUse = ItemInUse(Player().items, category);
  int owned = 0;
  for (const auto& [local, tile] : _shopItemsCache) {
    const int unlockValue = UnlockValue(*tile);
    ShowState(*tile, unlockValue);
    // Being in use is not sufficient; the item must also be owned to be marked as used.
    tile->Use(unlockValue >= kItemBought && local == inUse);
    owned += unlockValue >= kItemBought;
  }
  // The blank decal is taken off both numbers: 4 owned of 12 tiles reads 3/11.
  const int blank = category == ShopCategory::Decal;  // "No decal" is nothing to collect.
  view.totalUnlocked->SetText(fmt::format("{}/{}", owned - blank, std::ssize(_shopItemsCache) - blank));
}

void ShopShelf::Highlight(const shopItem* tile) const {
  for (const auto& [local, each] : _shopItemsCache) each == tile ? each->Select() : each->Deselect();
}

void ShopShelf::ShowOffer(const shopItem* tile) const {
  // No tile counts as locked, which hides all three buttons and keeps the null from being
  // dereferenced: the ad button tests the tile itself, and the other conditions fail on the value.
  const int unlockValue = tile ? UnlockValue(*tile) : kItemLocked;
  view._unlockByWatchingAdButton->Owner().SetActive(tile && unlockValue == kItemLocked);
  view._buyButton->Owner().SetActive(unlockValue == kItemUnlocked);
  view.chooseButton->SetActive(unlockValue >= kItemBought && !tile->_used);
  // Past this point the item is on sale, so the tile cannot be null.
  if (unlockValue != kItemUnlocked) return;
  _looks.SetSelected(view._buyButton, CanAfford(*tile));
  view.buyPriceLabel->SetText(NumberText(tile->_price));
}

void ShopShelf::UpdateCategoryPrices() const {
  for (const auto& [local, tile] : _shopItemsCache) tile->UpdatePrice();
}

void ShopShelf::ScrollToItem(const shopItem& tile, float offsetY) const {
  // Moves by the difference between the wanted and the present height: a tile at -400 with an
  // offset of -128 moves the list by 272. The bounds then limit this, so tiles near either end may
  // stop short of the offset.
  view.scrollView->MoveBy({0, offsetY - view.scrollView->PositionInView(tile.Owner()).y});
  view.scrollView->RestrictWithinBounds();
}

void ShopShelf::ShowState(shopItem& tile, int unlockValue) const {
  // Starts from locked and builds up, so a tile also steps back when the saved value has dropped.
  tile.Lock();
  if (unlockValue >= kItemUnlocked) tile.Unlock();
  if (unlockValue >= kItemBought) tile.Buy();

  // The save may have been deleted or replaced since the badge was shown.
  Hide(tile._levelObject);
  const int cap = category == ShopCategory::Operator ? _tuning.GetOperatorMaxTier(tile._itemID)
                                                     : ForkliftTierCap(GetForkliftRarity(tile._itemID));
  const UpgradeState upgrades(unlockValue, cap);
  tile.ShowLevelObject(upgrades.tier, upgrades.IsMaxed());
}

}  // namespace hn
