/*
 * Plays the menu click and then hands over to the achievements service or to the platform's
 * browser.
 */
#include "menu/menu_links.h"

#include "menu/menu_context.h"
#include "player/player_data_manager.h"
#include "services/platform_service.h"

namespace hn {

void MenuLinks::ShowAchievements() const {
  PlayMenuClick();
  Player().achievements.ShowAchievements();
}

void MenuLinks::ShowLeaderboards() const {
  PlayMenuClick();
  Player().achievements.ShowLeaderboard(kPalletsBoard);
}

void MenuLinks::Follow(const std::string& address) {
  PlayMenuClick();
  Browse(address);
}

// An empty address opens nothing, though a button that comes through Follow has clicked by then.
void MenuLinks::Browse(const std::string& address) {
  if (!address.empty()) App().Require<IPlatformService>().OpenUrl(address);
}

}  // namespace hn
