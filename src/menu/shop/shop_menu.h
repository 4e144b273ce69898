#pragma once

#include <array>
#include <optional>

#include "engine/render/particle_system.h"
#include "menu/menu_counters.h"
#include "menu/shop/forklift_stats_panel.h"
#include "menu/shop/operator_stats_panel.h"
#include "menu/shop/shop_preview.h"
#include "menu/shop/shop_shelf.h"

namespace hn {

/// The customisation shop: browsing, buying, choosing and upgrading. Every action changes the player data and then
/// shows the selection anew from it.
class ShopMenu {
public:
  struct View {
    /// On the home screen.
    Handle<Object> _newItemsSign;
    Handle<ParticleSystem> _purchaseParticleSystem;
    Handle<ParticleSystem> _upgradeParticleSystem;
  } view;

  ForkliftStatsPanel forkliftStats;
  OperatorStatsPanel operatorStats;
  /// By category.
  std::array<ShopShelf, kShopCategoryCount> shelves;

  /// The player tried to buy what they cannot pay for.
  Event<> onShortOfMoney;

  ShopMenu(MenuContext& menu, MenuCounters& counters, ForkliftDisplay& display);

  void ShopScreen(ShopCategory category);
  void ShopAndForkliftShopScreen() { ShopScreen(ShopCategory::Forklift); }
  /// Opens again on the category the player left, as it opens from the home screen.
  void Reopen() { ShopScreen(_selectedCategory); }
  void SelectCategory(const Object& button);

  /// Tile taps, one for each kind of tile. Tapping the selected tile again changes nothing, except that a paint is
  /// shown on the model again.
  void SwitchDriver(shopItem& tile);
  void SwitchType(shopItem& tile);
  void SwitchColor(shopItem& tile) { SelectTile(tile); }
  void SwitchDecal(shopItem& tile);
  /// Null until a tile of the category has been tapped.
  shopItem* SelectedTile() const { return _si; }

  /// Each buys the selected tile if it is on sale and the player has the price now. An operator reaches the disk
  /// with the next save, which choosing them makes.
  void BuyThisDriver() { Buy(); }
  void BuyThisForklift() { BuyAndSave(); }
  void BuyThisPaint() { BuyAndSave(); }
  void BuyThisDecal() { BuyAndSave(); }
  void SetActive_SelectedShopElement();
  void TryUpgradeSelected();
  void ToggleForkliftStats() { ToggleStats(forkliftStats); }
  void ToggleOperatorStats() { ToggleStats(operatorStats); }

  /// An ad's rewards: each puts the selected item of its kind on sale, if that is what the shop shows.
  void UnlockDriverAfterTimeout();
  void UnlockForkliftAfterTimeout();
  void UnlockPaintAfterTimeout();
  void UnlockDecalAfterTimeout();
  /// The player's balance has grown: prices, the buy button and the upgrade in line with it.
  void UpdateShopAfterWatchingAd();

private:
  ShopShelf& Shelf() { return shelves[static_cast<int>(_selectedCategory)]; }
  /// Null for the categories that have none.
  StatsPanel* Stats();
  /// The selected item's local number, else that of the one in use.
  int SelectedId() const;

  /// The tiles are entered at the start, after the player data has been replaced, and when first needed.
  void EnsureShopCacheBuilt();
  void BuildShopItemsCache();

  /// The category of the item that was won last and has not been looked at.
  static std::optional<ShopCategory> NewItemCategory();
  /// Points out that item on its tile.
  void SetupNewItemSigns();
  /// `itemId` is the player data's number for a new item.
  void SetNewMarkerById(ShopCategory category, int itemId, bool active);
  /// On the home screen's way into the shop.
  void ShowNewItemsSign() const { Show(view._newItemsSign); }
  void HideNewItemsSign() const { Hide(view._newItemsSign); }

  void SelectTile(shopItem& tile);
  bool Buy();
  void BuyAndSave();
  /// Does nothing for the category already shown, unless forced to read the player data again.
  void ShowShopCategory(ShopCategory category, bool forceRefresh);
  /// Every tile, counter and panel in line with the player data, and no offer shown.
  void UpdateShopBeforeShowing();
  void ShowSelection();
  /// Unlocks the selected tile, if it is of that category. The ad covered the shop, so it is still the one that the
  /// ad was watched for.
  bool UnlockSelected(ShopCategory category);
  /// The buy button, in place of the ad's.
  void OfferUnlocked();
  void SwitchTypeAfterUnlocking();
  void SwitchColorAfterUnlocking();
  void SwitchDecalAfterUnlocking();
  void ToggleStats(StatsPanel& stats);
  void ShowStats();
  void OnGoingHome();

  MenuContext& _menu;
  MenuCounters& _counters;
  ShopPreview _preview;
  ShopCategory _selectedCategory = ShopCategory::Operator;
  Handle<shopItem> _si;
  double _particleLastPlay = -1;
};

}  // namespace hn
