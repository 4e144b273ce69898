/*
 * Runs the token shop page, where an entry is selected and bought, and marks the running power-ups
 * on the home screen. The mission manager's timers decide what is running; the entries are
 * refilled from them before a selection is drawn, because the buy button takes its state from the
 * entry. The selected entry is kept between calls, so BuyPowerUp acts on whatever SelectPowerUp
 * was last given.
 */
#include "menu/licence/power_up_shop.h"

#include "core/texts.h"
#include "engine/input/input.h"
#include "player/missions/mission_manager.h"
#include "player/sound_manager.h"
#include "services/local_time.h"

namespace hn {
namespace {

constexpr std::array<const char*, kPowerUpCount> kLogNames{"Double Cash", "Double Letters", "Double XP",  "Magnet",
                                                           "Double Loot", "No Obstacles",   "Extra Time", "No Ads"};

}  // namespace

std::chrono::minutes PowerUpDuration(int index) {
  const bool brief = index == POWERUP_DOUBLE_LOOT || index == POWERUP_NO_OBSTACLES || index == POWERUP_EXTRA_TIME;
  return std::chrono::minutes{brief ? 30 : 60};
}

PowerUpShop::PowerUpShop(MenuContext& menu, MenuCounters& counters, LicenceMenu& licence)
    : _counters(counters), _licence(licence) {
  // The handler captures this object, so it has to outlive any raising of the event.
  menu.events.onGoingHome.Subscribe([this] { DeselectAllPowerUps(); });
}

void PowerUpShop::TokenShopScreen() {
  PlayMenuClick();
  Hide(_licence.view._TasksWidget);
  Show(_licence.view._TokenShopWidget);
  DeselectAllPowerUps();
}

void PowerUpShop::SelectPowerUp(PowerUp* entry) {
  _selectedPowerUp = entry;
  for (const auto& each : view._powerUps) each == entry ? each->Select() : each->Deselect();
  SetShown(view._selectedPowerUpState, entry != nullptr);
  if (!entry) return;

  ShowOnly(view.selectedPictures, entry->Index());
  view._selectedPowerUpName->SetKey(entry->_nameKey);
  view._selectedPowerUpDescription->SetKey(entry->_descKey);
  // A running entry cannot be bought again, so its button goes away; one that is too dear keeps
  // the button, only unselected.
  view._buyPowerUpButton->Owner().SetActive(!entry->IsActive());
  view._buyPowerUpButton->SetSelectedState(entry->CanAfford());
}

void PowerUpShop::BuyPowerUp() {
  const PowerUp* entry = _selectedPowerUp;
  if (!entry) return;
  MissionManager& missions = Missions();
  const int index = entry->Index();
  // Checked again at the press, and against the timers rather than the entry's own display.
  if (!entry->CanAfford() || missions.powerUps.IsActive(index)) return Sound().PlaySelectedSound("denied");

  Sound().PlaySelectedSound("purchase");
  const std::string endTime = DateTimeText(LocalNow() + PowerUpDuration(index));
  missions.powerUps.ActivatePowerUp(index, endTime);
  log::Info("{} Power Up Activated, reset time = {}", kLogNames.at(index), endTime);
  entry->RequiresBigTokens ? _counters.SpendBigTokens(entry->Price) : _counters.SpendSmallTokens(entry->Price);
  RefreshSelectedPowerUp();
}

void PowerUpShop::RefreshSelectedPowerUp() {
  // The entries come first, since SelectPowerUp reads from them whether the button is shown and
  // selected.
  UpdateAllPowerUps();
  SelectPowerUp(_selectedPowerUp);
}

void PowerUpShop::DeselectAllPowerUps() {
  UpdateAllPowerUps();
  // With a gamepad connected nothing is selected at the start; otherwise the first entry is.
  SelectPowerUp(Input().IsGamepadConnected() ? nullptr : view._powerUps[0].Get());
}

void PowerUpShop::UpdateAllPowerUps() const {
  PowerUpTimers& timers = Missions().powerUps;
  timers.UpdatePowerUpState();
  for (int index = 0; index < kPowerUpCount; ++index) {
    PowerUp& entry = *view._powerUps[index];
    entry.ShowPrice();
    entry.Activate(timers.GetPowerUpStatus(index));
    SetShown(view.PowerUpsHomeScreen[index], entry.IsActive());
  }
}

}  // namespace hn
