#include "menu/menu_context.h"

#include "player/player_data_manager.h"
#include "player/sound_manager.h"

namespace hn {

int MenuContext::LicenceLevel() const { return licence.GetPlayerLevel(Player().wallet.playerExperience); }

void PlayMenuClick() { Sound().PlayClick(); }

}  // namespace hn
