/*
 * Works out the licence level from the player's experience on each call, and passes a selection on
 * to a button only when it changes.
 */
#include "menu/menu_context.h"

#include <utility>

#include "menu/widgets/main_menu_button.h"
#include "player/player_data_manager.h"
#include "player/sound_manager.h"

namespace hn {

int MenuContext::LicenceLevel() const { return licence.GetPlayerLevel(Player().wallet.playerExperience); }

void ButtonLooks::SetSelected(mainMenuButton* button, bool selected) {
  if (!button) return;
  // A button seen for the first time is always updated. After that, selecting it twice and then
  // deselecting it reaches the widget only for the deselection.
  const auto [last, first] = _btnSelected.try_emplace(button, selected);
  if (!first && std::exchange(last->second, selected) == selected) return;
  button->SetSelectedState(selected);
}

void PlayMenuClick() { Sound().PlayClick(); }

}  // namespace hn
