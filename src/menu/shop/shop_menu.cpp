/*
 * Runs the shop screen around one selected category and at most one selected tile. Tapping,
 * buying, choosing and upgrading end in ShowSelection, which redraws the shelf, the offer buttons,
 * the model and the statistics from the player data; an ad's unlock takes a shorter way through
 * OfferUnlocked. Changing category clears the selection, and SelectedId then falls back to the
 * item in use. Tiles and markers are looked up in the shelves' caches, so those must be built
 * before a list is shown.
 */
#include "menu/shop/shop_menu.h"

#include "engine/input/input.h"
#include "engine/ui/prepared_tween.h"
#include "player/player_data_manager.h"
#include "player/sound_manager.h"

namespace hn {
namespace {

constexpr double kSecondsBetweenUpgradeParticles = 1;
/// A list opens with its current tile a little below the middle, under the row before it.
constexpr float kCurrentTileOffsetY = -128;
/// The operator steps in once the ad has gone.
constexpr float kDriverSwapAfterAdSeconds = 0.3f;

}  // namespace

// The shelves are given the tuning inside operatorStats, which is declared ahead of them and so is
// constructed first. The handlers capture this, so the menu must stay at its address for as long
// as the events can fire.
ShopMenu::ShopMenu(MenuContext& menu, MenuCounters& counters, ForkliftDisplay& display)
    : shelves{{{ShopCategory::Operator, operatorStats.tuning, menu.looks},
               {ShopCategory::Forklift, operatorStats.tuning, menu.looks},
               {ShopCategory::Paint, operatorStats.tuning, menu.looks},
               {ShopCategory::Decal, operatorStats.tuning, menu.looks}}},
      _menu(menu),
      _counters(counters),
      _preview(display) {
  menu.events.onGoingHome.Subscribe([this] { OnGoingHome(); });
  menu.events.onHomeShown.Subscribe([this] { SetupNewItemSigns(); });
  menu.events.onRefresh.Subscribe([this] {
    // The new item to point out may be another one now.
    BuildShopItemsCache();
    SetupNewItemSigns();
    // After a level the menu may open on a list, and start the next level without the home screen in between.
    operatorStats.UpdateOperatorStatsPanel(Player().items.GetCurrentDriver());
    // Forced, because the category is the one already selected and would otherwise be skipped.
    if (IsShown(_menu.screens.view._ShopScreen)) ShowShopCategory(_selectedCategory, true);
  });
}

void ShopMenu::ShopScreen(ShopCategory category) {
  // Comes first, since both the signs and the list below find their tiles in the cache, and
  // building it hides the markers.
  EnsureShopCacheBuilt();
  SetupNewItemSigns();
  _si = nullptr;
  PlayMenuClick();
  Player().ads.RequestRewardedWarmup("shop_screen");
  _menu.screens.Open(_menu.screens.view._ShopScreen);
  _menu.screens.ShowRoom();
  _menu.screens.ShowCurrencyAlone();
  ShowShopCategory(category, true);
}

void ShopMenu::SelectCategory(const Object& button) {
  PlayMenuClick();
  // The number in the button's name is the index of the shelf; at() throws if it is not 0 to 3.
  const ShopCategory category = shelves.at(NumberInName(button)).category;
  ShowShopCategory(category, false);
}

void ShopMenu::SwitchDriver(shopItem& tile) {
  if (_si != &tile) SelectTile(tile);
}

void ShopMenu::SwitchType(shopItem& tile) {
  if (_si != &tile) SelectTile(tile);
}

void ShopMenu::SwitchDecal(shopItem& tile) {
  if (_si != &tile) SelectTile(tile);
}

// Makes the tile the selection and shows it, whatever its state. An item that is still locked can
// be looked at too, but only an unlocked one loses its new marker here.
void ShopMenu::SelectTile(shopItem& tile) {
  PlayMenuClick();
  _si = tile;
  if (_selectedCategory == ShopCategory::Operator && tile._unlocked) Shelf().currentObject = tile;
  // A visible marker means that this is the new item, so the player data's flag, the category's
  // badge and the home screen's sign go together with it.
  if (tile._unlocked && IsShown(tile._exclamation)) {
    Hide(tile._exclamation);
    Player().items.ResetNewItems();
    Hide(Shelf().view.newIcon);
    HideNewItemsSign();
  }
  ShowSelection();
}

bool ShopMenu::Buy() {
  // Only an item that is exactly on sale can be bought: a locked one still needs its unlock, and
  // one already bought must not be charged again. Nothing has changed yet when this or the price
  // check returns false.
  if (!_si || Shelf().UnlockValue(*_si) != kItemUnlocked) return false;
  if (!ShopShelf::CanAfford(*_si)) {
    onShortOfMoney();
    return false;
  }
  Sound().PlaySelectedSound("purchase");
  PlayerDataManager& player = Player();
  const int price = static_cast<int>(_si->_price);
  player.items.ChangeUnlockData(Shelf().ItemId(*_si), kItemBought);
  _si->_BuyForLetters ? player.wallet.SubstractLetters(price) : player.wallet.SubstractCash(price);

  _counters.UpdateExperienceCashAndLetters();
  ShowSelection();
  view._purchaseParticleSystem->Play();
  return true;
}

void ShopMenu::BuyAndSave() {
  if (Buy()) Player().save.SaveUserData();
}

void ShopMenu::SetActive_SelectedShopElement() {
  PlayMenuClick();
  EnsureShopCacheBuilt();
  // Anything from kItemBought upwards may be put in use; a locked item or one merely on sale gets
  // no further than the click.
  if (!_si || Shelf().UnlockValue(*_si) < kItemBought) return;
  PutInUse(Player().items, _selectedCategory, _si->_itemID);
  Shelf().currentObject = _si;
  Player().save.SaveUserData();
  ShowSelection();
}

void ShopMenu::TryUpgradeSelected() {
  if (_selectedCategory == ShopCategory::Operator) log::Info("Try upgrade selected operator = {}", SelectedId());
  // Paints and decals have no statistics panel, so the request ends here for them. With no tile
  // tapped, the upgrade is for the item in use.
  if (!Stats() || !Stats()->TryUpgrade(SelectedId())) return;

  _counters.UpdateExperienceCashAndLetters();
  // ShowSelection dereferences the selection, which is null if no tile was tapped before the
  // upgrade, so the upgraded item's tile becomes the selection.
  _si = Shelf().Tile(SelectedId());
  ShowSelection();
  // Quick upgrades share one burst: after one at 10.0 seconds, an upgrade at 10.6 plays none and
  // one at 11.2 plays the next.
  if (Time().now > _particleLastPlay + kSecondsBetweenUpgradeParticles) {
    _particleLastPlay = Time().now;
    view._upgradeParticleSystem->Play();
  }
}

void ShopMenu::ToggleStats(StatsPanel& stats) {
  PlayMenuClick();
  stats.Toggle();
  ShowStats();
}

void ShopMenu::UnlockDriverAfterTimeout() {
  if (!UnlockSelected(ShopCategory::Operator)) return;
  OfferUnlocked();
  _menu.host.CallLater("SwitchDriverAfterAnimation", kDriverSwapAfterAdSeconds, [this, tile = _si] {
    // Another tile or category may have been picked during the delay, which changes or clears the
    // selection; the swap is then dropped so that it cannot replace the model now on show.
    if (!tile || _si.Get() != tile.Get()) return;
    _preview.SwitchDriverAfterAnimation(tile->_itemID, false);
    ShowStats();
  });
}

void ShopMenu::UnlockForkliftAfterTimeout() {
  if (UnlockSelected(ShopCategory::Forklift)) SwitchTypeAfterUnlocking();
}

void ShopMenu::UnlockPaintAfterTimeout() {
  if (UnlockSelected(ShopCategory::Paint)) SwitchColorAfterUnlocking();
}

void ShopMenu::UnlockDecalAfterTimeout() {
  if (UnlockSelected(ShopCategory::Decal)) SwitchDecalAfterUnlocking();
}

void ShopMenu::UpdateShopAfterWatchingAd() {
  if (StatsPanel* stats = Stats()) stats->Update(SelectedId());
  if (_si) Shelf().ShowOffer(_si);
  for (const ShopShelf& shelf : shelves) shelf.UpdateCategoryPrices();
}

// Puts the item on sale, not in the player's possession, and saves at once instead of waiting for
// a purchase. The tile is updated directly, as no full refresh follows. The callers go on only
// after true, which guarantees them a selected tile.
bool ShopMenu::UnlockSelected(ShopCategory category) {
  if (!_si || _selectedCategory != category) return false;
  Player().items.ChangeUnlockData(Shelf().ItemId(*_si), kItemUnlocked);
  Player().save.SaveUserData();
  Sound().PlaySelectedSound("reward");
  _si->Unlock();
  _si->Select();
  return true;
}

void ShopMenu::OfferUnlocked() {
  Shelf().ShowOffer(_si);
  RestartTweens("BuyButtonTweenIn");
}

void ShopMenu::SwitchTypeAfterUnlocking() {
  OfferUnlocked();
  // On sale but not yet bought, so the model shows its paint as unlocked and its decal stays
  // hidden.
  _preview.ShowForklift(_si->_itemID, kItemUnlocked);
  ShowStats();
}

void ShopMenu::SwitchColorAfterUnlocking() {
  OfferUnlocked();
  _preview.ApplyPaint(_si->_itemID, false);
}

void ShopMenu::SwitchDecalAfterUnlocking() {
  OfferUnlocked();
  _preview.ApplyDecal(_si->_itemID, false);
}

StatsPanel* ShopMenu::Stats() {
  if (_selectedCategory == ShopCategory::Operator) return &operatorStats;
  return _selectedCategory == ShopCategory::Forklift ? &forkliftStats : nullptr;
}

int ShopMenu::SelectedId() const { return _si ? _si->_itemID : ItemInUse(Player().items, _selectedCategory); }

void ShopMenu::ShowShopCategory(ShopCategory category, bool forceRefresh) {
  if (!forceRefresh && category == _selectedCategory) return;
  // Cleared before anything is shown, so that SelectedId below yields the new category's item in
  // use and not a tile of the old list.
  _si = nullptr;
  UpdateShopBeforeShowing();
  _selectedCategory = category;
  for (ShopShelf& shelf : shelves) {
    shelf.view.page->SetActive(shelf.category == category);
    shelf.view.categoryButton->SetSelectedState(shelf.category == category);
  }
  _preview.ShowCategory(category);
  ShowStats();

  // With a gamepad the focus ring shows where the player is.
  const shopItem* inUse = Shelf().Tile(SelectedId());
  // Null matches no tile, so with a gamepad the whole list is deselected.
  Shelf().Highlight(Input().IsGamepadConnected() ? nullptr : inUse);
  // The forklift list always opens at its start.
  Shelf().view.scrollView->ResetPosition();
  if (category != ShopCategory::Forklift && Shelf().currentObject)
    Shelf().ScrollToItem(*Shelf().currentObject, kCurrentTileOffsetY);
}

void ShopMenu::EnsureShopCacheBuilt() {
  // The four caches are only ever built together, so the first one answers for the rest.
  if (shelves.front().IsCacheEmpty()) BuildShopItemsCache();
}

void ShopMenu::BuildShopItemsCache() {
  for (ShopShelf& shelf : shelves) shelf.BuildShopItemsCache();
}

std::optional<ShopCategory> ShopMenu::NewItemCategory() {
  for (int category = 0; category < kShopCategoryCount; ++category) {
    if (HasNewItem(Player().items, static_cast<ShopCategory>(category))) return static_cast<ShopCategory>(category);
  }
  return std::nullopt;
}

// Only turns a marker on. Where the new item may have changed, the cache is rebuilt beforehand,
// which hides the old marker.
void ShopMenu::SetupNewItemSigns() {
  if (const std::optional<ShopCategory> category = NewItemCategory())
    SetNewMarkerById(*category, Player().items._newItemID, true);
}

void ShopMenu::SetNewMarkerById(ShopCategory category, int itemId, bool active) {
  Object* marker = shelves.at(static_cast<int>(category)).NewMarker(itemId);
  // A new item without a tile in the list is logged and passed over.
  if (!marker) return log::Warn("Marker not found: category={}, itemId={}", static_cast<int>(category), itemId);
  marker->SetActive(active);
}

void ShopMenu::UpdateShopBeforeShowing() {
  const Inventory& items = Player().items;
  // Browsing may have left another operator's bonuses in the run state; this brings back those of
  // the one in use.
  operatorStats.UpdateOperatorStatsPanel(items.GetCurrentDriver());
  for (ShopShelf& shelf : shelves) {
    // Only a look at the item takes the badge away.
    if (HasNewItem(items, shelf.category)) Show(shelf.view.newIcon);
    shelf.Refresh();
    shopItem* inUse = shelf.Tile(ItemInUse(items, shelf.category));
    // If the item in use has no tile or is not owned, the shelf keeps its earlier current tile.
    if (inUse && shelf.UnlockValue(*inUse) >= kItemBought) shelf.currentObject = inUse;
    shelf.ShowOffer(nullptr);
  }
}

// Needs a selected tile. Refresh must run first, because it sets each tile's state from the player
// data, and ShowOffer and ShowStats then read the tile's used and unlocked flags.
void ShopMenu::ShowSelection() {
  Shelf().Refresh();
  Shelf().Highlight(_si);
  Shelf().ShowOffer(_si);
  _preview.ShowItem(*_si, Shelf().UnlockValue(*_si));
  ShowStats();
  RestartTweens("BuyButtonTweenIn");
}

void ShopMenu::ShowStats() {
  StatsPanel* stats = Stats();
  if (stats) {
    stats->Update(SelectedId());
    stats->SetItemLocked(_si && !_si->_unlocked);
  }
  // Called for categories without statistics too, so that the models move back when the player
  // leaves a category whose panel was open.
  _preview.MakeRoomForStats(stats && stats->Shows());
}

void ShopMenu::OnGoingHome() {
  Inventory& items = Player().items;
  // The marker has to be hidden before the reset, because NewItemCategory finds it through the
  // flags that the reset is there to clear. Going home from another screen skips this, so an
  // unseen item stays new and its sign is shown.
  if (IsShown(_menu.screens.view._ShopScreen)) {
    // The player has seen the shop: what was new is no longer.
    if (const std::optional<ShopCategory> category = NewItemCategory())
      SetNewMarkerById(*category, items._newItemID, false);
    items.ResetNewItems();
    for (const ShopShelf& shelf : shelves) Hide(shelf.view.newIcon);
  }
  items._newItems ? ShowNewItemsSign() : HideNewItemsSign();
  operatorStats.UpdateOperatorStatsPanel(items.GetCurrentDriver());
}

}  // namespace hn
