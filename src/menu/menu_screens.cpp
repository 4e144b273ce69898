/*
 * Switches the menu's screens by hiding all of them and then showing the one wanted. Hiding also
 * puts the flat backdrop in place of the 3D room and takes the currency and experience panels
 * away, so a screen that wants the room or the panels must ask for them after it has been opened.
 * The panels leave by a tween followed by a delayed hide, which showing them again calls off.
 */
#include "menu/menu_screens.h"

#include "engine/tween/tween.h"
#include "player/mobile_notifications.h"

namespace hn {
namespace {

constexpr float kPanelSeconds = 0.3f;
constexpr Vec3 kOffTheTop{0, 300, 0};

}  // namespace

void MenuScreens::Open(Object* screen) {
  DeactivateAllScreens();
  Show(screen);
}

void MenuScreens::DeactivateAllScreens() {
  DisableAllPopupsAndSidebar();
  HideScreens();
}

void MenuScreens::DeactivateAllScreensTemp() {
  // The open list must be looked up before the screens are hidden. When none shows, the earlier
  // place stays: a second pop-up over one that covered warehouse 2 still leads back to warehouse
  // 2.
  _playerPosBeforeReviewQuestion = OpenList().value_or(_playerPosBeforeReviewQuestion);
  HideScreens();
}

void MenuScreens::HideScreens() const {
  SetAllShown({view._enviroRoot, view._HomeScreen, view._SettingsScreen, view._PlayScreen, view._CareerScreen,
               view._TrialsScreen, view._PostersScreen, view._RodeoScreen, view._SurvivalScreen, view._ShopScreen,
               view._TrainingScreen, view._LicenseScreen, view._CreditsScreen, view._DevMenu, view._LoadingScreen,
               view._SpecialWarehouseScreen, view._specialWarehouseLevelsScreen, view._BuyMoneyScreen, view.levelPanel},
              false);
  SetAllShown(view._warehouseScreens, false);
  HideCurrencyAndExperience();
  Show(view._menuBG);
}

std::optional<MenuPlace> MenuScreens::OpenList() const {
  using enum MenuPlace::Kind;
  // The index is the position among the warehouse screens, counted from 0, and the first one
  // showing wins.
  for (int warehouse = 0; warehouse < std::ssize(view._warehouseScreens); ++warehouse) {
    if (IsShown(view._warehouseScreens[warehouse])) return MenuPlace{Warehouse, warehouse};
  }
  if (IsShown(view._RodeoScreen)) return MenuPlace{Rodeo};
  if (IsShown(view._SurvivalScreen)) return MenuPlace{Survival};
  if (IsShown(view._TrainingScreen)) return MenuPlace{Training};
  if (IsShown(view._SpecialWarehouseScreen)) return MenuPlace{SpecialWarehouse};
  if (IsShown(view._specialWarehouseLevelsScreen)) return MenuPlace{SpecialWarehouseLevels};
  // Other screens, such as the shop or the career, do not count as a list to return to.
  return std::nullopt;
}

void MenuScreens::DisableAllPopupsAndSidebar() {
  if (view.notifications) view.notifications->CancelAllDisplayedNotificationsFunction();
  Hide(view._moneyHelpPopup);
  Hide(view._sideBar);
  Show(view._WhatsNewSection);
}

void MenuScreens::ShowRoom() const {
  Show(view._enviroRoot);
  Hide(view._menuBG);
}

void MenuScreens::ShowCurrencyAndExperience() {
  // A hide still pending from a slide-out would otherwise take the panels away again shortly after
  // they appear.
  _host.CancelCall("HideCurrencyAndExperience");
  const auto place = [](Object& panel, Vec3 position) {
    // A tween still running would carry the panel off from the position set next.
    StopTweens(panel);
    panel.SetLocalPosition(position);
    panel.SetActive(true);
  };
  place(*view._experienceScreen, kExperiencePanelPlace);
  place(*view._currencyScreen, Vec3(0));
}

void MenuScreens::ShowCurrencyAlone() {
  ShowCurrencyAndExperience();
  Hide(view._experienceScreen);
}

void MenuScreens::TweenCurrencyAndExperienceOut() {
  _host.CancelCall("HideCurrencyAndExperience");
  // The experience panel goes from (1080, 0, 0) to (1080, 300, 0), the currency panel from the
  // origin to (0, 300, 0).
  TweenLocalPosition(*view._experienceScreen, kExperiencePanelPlace + kOffTheTop, kPanelSeconds);
  TweenLocalPosition(*view._currencyScreen, kOffTheTop, kPanelSeconds);
  // The delay equals the length of the tween, so the panels are hidden as they arrive.
  _host.CallLater("HideCurrencyAndExperience", kPanelSeconds, [this] { HideCurrencyAndExperience(); });
}

void MenuScreens::HideCurrencyAndExperience() const {
  Hide(view._experienceScreen);
  Hide(view._currencyScreen);
}

}  // namespace hn
