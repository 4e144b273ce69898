/*
 * Opens the currency screen, also when the shop reports a shortage of money, and remembers whether
 * to go back to the shop or home.
 */
#include "menu/shop/money_widget.h"

#include <utility>

#include "player/player_data_manager.h"

namespace hn {

MoneyWidget::MoneyWidget(MenuScreens& screens, HomeMenu& home, ShopMenu& shop)
    : _screens(screens), _home(home), _shop(shop) {
  shop.onShortOfMoney.Subscribe([this] { OpenBuyMoneyWidget(); });
}

void MoneyWidget::OpenBuyMoneyWidget() {
  PlayMenuClick();
  // A second opening must not overwrite the remembered `_shopWasActive`.
  if (IsShown(_screens.view._BuyMoneyScreen)) return;
  _shopWasActive = IsShown(_screens.view._ShopScreen);
  Player().ads.RequestRewardedWarmup("buy_money_widget");
  _screens.Open(_screens.view._BuyMoneyScreen);
  _screens.ShowCurrencyAlone();
}

void MoneyWidget::CloseBuyMoneyWidget() {
  if (std::exchange(_shopWasActive, false)) {
    _shop.Reopen();
  } else {
    _home.Home(true);
  }
}

}  // namespace hn
