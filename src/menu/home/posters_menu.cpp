/*
 * Fills the poster screen from the inventory, showing each place as found or locked and the total
 * on two labels, and scrolls the list with the left stick.
 */
#include "menu/home/posters_menu.h"

#include "engine/input/input.h"
#include "engine/ui/localization.h"
#include "menu/menu_context.h"
#include "player/player_data_manager.h"

namespace hn {
namespace {

constexpr float kStickDeadZone = 0.15f;
constexpr float kListsPerSecond = 2.5f;

}  // namespace

void PostersMenu::PostersScreen() {
  PlayMenuClick();
  // Cleared before the set-up, which then hides the exclamation mark.
  Player().items._newPoster = false;
  SetupPosterScreen();
  _screens.Open(_screens.view._PostersScreen);
}

void PostersMenu::SetupPosterScreen() const {
  const Inventory& items = Player().items;
  SetShown(view._PostersExclamation, items._newPoster);
  int owned = 0;
  for (int poster = 0; poster < std::ssize(view._posters); ++poster) {
    const bool found = items.GetItemUnlockData(kPosters.Id(poster)) == kItemUnlocked;
    SetShown(view._posters[poster].unlocked, found);
    SetShown(view._posters[poster].locked, !found);
    // Adds one or nothing, so 3 found posters out of 12 give "3/12" after the localized word.
    owned += found;
  }
  const std::string text = fmt::format("{} {}/{}", Localize("OwnedLabel"), owned, view._posters.size());
  view._postersOwned_1->SetText(text);
  view._postersOwned_2->SetText(text);
}

void PostersMenu::ScrollWithGamepad() const {
  if (!IsShown(_screens.view._PostersScreen) || !Input().IsGamepadConnected()) return;
  const float stick = Input().LeftStick().x;
  ScrollBar& bar = *view._postersScrollBar;
  // Scaled by the frame time: a full stick moves the bar by 2.5 a second, or 0.05 in a frame of
  // 0.02 seconds.
  if (std::abs(stick) > kStickDeadZone) bar.SetValue(bar.Value() + Time().delta * stick * kListsPerSecond);
}

}  // namespace hn
