#pragma once

#include "menu/home/home_menu.h"
#include "menu/shop/shop_menu.h"

namespace hn {

/// The screen that offers cash and letters for an ad. It returns to where it was opened from.
class MoneyWidget {
public:
  MoneyWidget(MenuScreens& screens, HomeMenu& home, ShopMenu& shop);

  void OpenBuyMoneyWidget();
  void CloseBuyMoneyWidget();

private:
  MenuScreens& _screens;
  HomeMenu& _home;
  ShopMenu& _shop;
  bool _shopWasActive = false;
};

}  // namespace hn
