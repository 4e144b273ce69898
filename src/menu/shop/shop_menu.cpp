#include "menu/shop/shop_menu.h"

#include "engine/input/input.h"
#include "engine/ui/prepared_tween.h"
#include "player/player_data_manager.h"
#include "player/sound_manager.h"

namespace hn {
namespace {

constexpr double kSecondsBetweenUpgradeParticles = 1;

}  // namespace

ShopMenu::ShopMenu(MenuContext& menu, MenuCounters& counters, ForkliftDisplay& display)
    : shelves{{{ShopCategory::Operator, operatorStats.tuning, menu.looks},
               {ShopCategory::Forklift, operatorStats.tuning, menu.looks},
               {ShopCategory::Paint, operatorStats.tuning, menu.looks},
               {ShopCategory::Decal, operatorStats.tuning, menu.looks}}},
      _menu(menu),
      _counters(counters),
      _preview(display) {
  menu.events.onGoingHome.Subscribe([this] { OnGoingHome(); });
  menu.events.onRefresh.Subscribe([this] {
    // After a level the menu may open on a list, and start the next level without the home screen in between.
    operatorStats.UpdateOperatorStatsPanel(Player().items.GetCurrentDriver());
    if (IsShown(_menu.screens.view._ShopScreen)) ShowShopCategory(_selectedCategory, true);
  });
}

void ShopMenu::ShopScreen(ShopCategory category) {
  PlayMenuClick();
  Player().ads.RequestRewardedWarmup("shop_screen");
  _menu.screens.Open(_menu.screens.view._ShopScreen);
  _menu.screens.ShowRoom();
  _menu.screens.ShowCurrencyAlone();
  ShowShopCategory(category, true);
}

void ShopMenu::OpenFromHome() {
  const auto withNews =
      std::ranges::find_if(shelves, [](const ShopShelf& shelf) { return HasNewItem(Player().items, shelf.category); });
  ShopScreen(withNews == shelves.end() ? ShopCategory::Operator : withNews->category);
}

void ShopMenu::Reopen() {
  shopItem* const selected = _si;
  ShopScreen(_selectedCategory);
  if (!selected) return;
  _si = selected;
  ShowSelection();
  Shelf().ScrollToItem(*selected);
}

void ShopMenu::SelectCategory(const Object& button) {
  PlayMenuClick();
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

void ShopMenu::SelectTile(shopItem& tile) {
  PlayMenuClick();
  _si = tile;
  if (IsShown(tile._exclamation)) Player().items.ResetNewItems();
  ShowSelection();
}

bool ShopMenu::Buy() {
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
  if (!_si || Shelf().UnlockValue(*_si) < kItemBought) return;
  PutInUse(Player().items, _selectedCategory, _si->_itemID);
  Player().save.SaveUserData();
  ShowSelection();
}

void ShopMenu::TryUpgradeSelected() {
  if (_selectedCategory == ShopCategory::Operator) log::Info("Try upgrade selected operator = {}", SelectedId());
  if (!Stats() || !Stats()->TryUpgrade(SelectedId())) return;

  _counters.UpdateExperienceCashAndLetters();
  _si = Shelf().Tile(SelectedId());
  ShowSelection();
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

void ShopMenu::Unlock(shopItem& tile) {
  Player().items.ChangeUnlockData(ItemsOf(KindOf(tile.Type)).Id(tile._itemID), kItemUnlocked);
  Player().save.SaveUserData();
  Sound().PlaySelectedSound("reward");
  if (_si == &tile) ShowSelection();
}

StatsPanel* ShopMenu::Stats() {
  if (_selectedCategory == ShopCategory::Operator) return &operatorStats;
  return _selectedCategory == ShopCategory::Forklift ? &forkliftStats : nullptr;
}

int ShopMenu::SelectedId() const { return _si ? _si->_itemID : ItemInUse(Player().items, _selectedCategory); }

void ShopMenu::ShowShopCategory(ShopCategory category, bool forceRefresh) {
  if (!forceRefresh && category == _selectedCategory) return;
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
  Shelf().Highlight(Input().IsGamepadConnected() ? nullptr : inUse);
  if (const shopItem* first = Shelf().NewTile() ? Shelf().NewTile() : inUse) Shelf().ScrollToItem(*first);
}

void ShopMenu::UpdateShopBeforeShowing() {
  operatorStats.UpdateOperatorStatsPanel(Player().items.GetCurrentDriver());
  for (ShopShelf& shelf : shelves) {
    shelf.BuildShopItemsCache();
    shelf.Refresh();
    shelf.ShowOffer(nullptr);
  }
}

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
  _preview.MakeRoomForStats(stats && stats->Shows());
}

void ShopMenu::OnGoingHome() {
  Inventory& items = Player().items;
  if (IsShown(_menu.screens.view._ShopScreen)) items.ResetNewItems();
  SetShown(view._newItemsSign, items._newItems);
  operatorStats.UpdateOperatorStatsPanel(items.GetCurrentDriver());
}

}  // namespace hn
