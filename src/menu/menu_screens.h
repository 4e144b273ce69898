#pragma once

#include <optional>

#include "menu/rules/menu_place.h"
#include "menu/widgets/parts.h"

namespace hn {

class mobileNotifications;

/// Which of the menu's screens and panels show. A screen that the scene does not have is skipped.
class MenuScreens {
public:
  struct View {
    Handle<Object> _HomeScreen;
    Handle<Object> _SettingsScreen;
    Handle<Object> _PlayScreen;
    Handle<Object> _CareerScreen;
    Handle<Object> _TrialsScreen;
    Handle<Object> _PostersScreen;
    Handle<Object> _RodeoScreen;
    Handle<Object> _SurvivalScreen;
    Handle<Object> _ShopScreen;
    Handle<Object> _TrainingScreen;
    Handle<Object> _LicenseScreen;
    Handle<Object> _CreditsScreen;
    Handle<Object> _DevMenu;
    Handle<Object> _LoadingScreen;
    Handle<Object> _SpecialWarehouseScreen;
    Handle<Object> _specialWarehouseLevelsScreen;
    Handle<Object> _BuyMoneyScreen;
    Objects _warehouseScreens;
    /// Shared by the warehouses' screens.
    Handle<Object> levelPanel;

    /// The 3D room, and the flat backdrop that stands in for it.
    Handle<Object> _enviroRoot;
    Handle<Object> _menuBG;

    Handle<Object> _currencyScreen;
    Handle<Object> _experienceScreen;

    // What takes turns on the home screen.
    Handle<Object> _WhatsNewSection;
    Handle<Object> _sideBar;
    Handle<Object> _moneyHelpPopup;

    Handle<mobileNotifications> notifications;
  } view;

  explicit MenuScreens(Component& host) : _host(host) {}

  /// Hides everything else.
  void Open(Object* screen);
  void DeactivateAllScreens();
  /// For a pop-up: also remembers the list that was open.
  void DeactivateAllScreensTemp();
  void DisableAllPopupsAndSidebar();
  void ShowRoom() const;

  /// Shows the two panels in their places, even if they are on their way out.
  void ShowCurrencyAndExperience();
  /// For the screens on which the player spends.
  void ShowCurrencyAlone();
  void TweenCurrencyAndExperienceOut();

  /// The list that a pop-up last covered; home when there was none.
  MenuPlace _playerPosBeforeReviewQuestion;

private:
  void HideScreens() const;
  std::optional<MenuPlace> OpenList() const;
  void HideCurrencyAndExperience() const;

  Component& _host;
};

/// Where the experience panel rests within its parent. The currency panel rests at its origin.
inline constexpr Vec3 kExperiencePanelPlace{1080, 0, 0};

}  // namespace hn
