#pragma once

#include <array>
#include <chrono>

#include "menu/licence/licence_menu.h"
#include "menu/licence/power_up.h"
#include "menu/widgets/main_menu_button.h"
#include "player/missions/power_up_timers.h"

namespace hn {

/// How long a power-up runs once it is bought.
std::chrono::minutes PowerUpDuration(int index);

/// The licence screen's second page, where tokens buy power-ups, and the running ones on the home screen.
class PowerUpShop {
public:
  struct View {
    /// These three are by power-up index.
    std::array<Handle<PowerUp>, kPowerUpCount> _powerUps;
    std::array<Handle<Object>, kPowerUpCount> PowerUpsHomeScreen;
    Objects selectedPictures;

    Handle<Object> _selectedPowerUpState;
    Handle<Label> _selectedPowerUpName;
    Handle<Label> _selectedPowerUpDescription;
    /// Selected while the player can pay.
    Handle<mainMenuButton> _buyPowerUpButton;
  } view;

  PowerUpShop(MenuContext& menu, MenuCounters& counters, LicenceMenu& licence);

  void TokenShopScreen();
  void SelectPowerUp(PowerUp* entry);
  /// Buys the selected one, if it is off and the player can pay.
  void BuyPowerUp();
  /// Shows every entry anew from the mission manager.
  void RefreshSelectedPowerUp();

private:
  void DeselectAllPowerUps();
  void UpdateAllPowerUps() const;

  MenuCounters& _counters;
  LicenceMenu& _licence;
  Handle<PowerUp> _selectedPowerUp;
};

}  // namespace hn
