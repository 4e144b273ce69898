#pragma once

#include <map>
#include <unordered_map>

#include "engine/ui/scroll_view.h"
#include "menu/menu_context.h"
#include "menu/shop/operator_rules.h"
#include "menu/shop/shop_category.h"
#include "menu/widgets/main_menu_button.h"

namespace hn {

/// The tiles of one category and the buttons that go with them. It shows the player data and changes none of it.
class ShopShelf {
public:
  struct View {
    /// All that shows while the category does.
    Handle<Object> page;
    /// Its first child holds the tiles.
    Handle<ScrollView> scrollView;
    Handle<mainMenuButton> categoryButton;
    Handle<Object> newIcon;
    Handle<Label> totalUnlocked;

    /// Selected while the player can pay.
    Handle<mainMenuButton> _buyButton;
    Handle<Label> buyPriceLabel;
    Handle<Object> chooseButton;
    /// Selected while an ad is ready.
    Handle<mainMenuButton> _unlockByWatchingAdButton;
  } view;

  /// The tile that the list scrolls to when the category opens: the item in use, or for operators also the last
  /// unlocked one tapped.
  Handle<shopItem> currentObject;

  const ShopCategory category;

  ShopShelf(ShopCategory shown, const OperatorTuning& tuning, ButtonLooks& looks)
      : category(shown), _tuning(tuning), _looks(looks) {}

  /// Enters the tiles under the list, and hides their new-item marks and the category's, to be set anew from the
  /// player data. Until then the shelf knows of no tile.
  void BuildShopItemsCache();
  bool IsCacheEmpty() const { return _shopItemsCache.empty(); }
  /// Null for an item that has no tile.
  shopItem* Tile(int local) const;
  /// By the player data's number for a new item: local, but a decal's global. Null for an item that has no tile.
  Object* NewMarker(int newItemId) const;

  int ItemId(const shopItem& tile) const { return ItemsOf(KindOf(category)).Id(tile._itemID); }
  /// The item's unlock value; one that everybody owns counts as bought.
  int UnlockValue(const shopItem& tile) const;
  static bool CanAfford(const shopItem& tile);

  /// Brings every tile and the counter in line with the player data.
  void Refresh() const;
  /// Frames that tile and no other.
  void Highlight(const shopItem* tile) const;
  /// Shows the one button that fits the tile, if any: unlock, buy or choose. Null hides all three.
  void ShowOffer(const shopItem* tile) const;
  /// Each tile's price in the colour of what the player has now.
  void UpdateCategoryPrices() const;
  /// Puts the tile `offsetY` from the middle of the list, as far as the list goes.
  void ScrollToItem(const shopItem& tile, float offsetY) const;

private:
  void ShowState(shopItem& tile, int unlockValue) const;

  const OperatorTuning& _tuning;
  ButtonLooks& _looks;
  /// By local number.
  std::map<int, Handle<shopItem>> _shopItemsCache;
  std::unordered_map<int, Handle<Object>> _newMarkerById;
};

}  // namespace hn
