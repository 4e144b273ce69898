#pragma once

#include <functional>
#include <map>
#include <string>

#include "menu/home/home_menu.h"
#include "menu/lists/play_menu.h"

namespace hn {

/// The ways back: from a screen, from a pop-up and from a level.
class MenuNavigation {
public:
  /// Where each back button leads, by its name.
  std::map<std::string, std::function<void()>, std::less<>> backRoutes;

  MenuNavigation(MenuScreens& screens, HomeMenu& home, SettingsMenu& settings, PlayMenu& play, PlayMenu::Lists lists);

  void Back(const Object& button) const;

  /// A list that is shut to the player gives way to the play screen.
  void Open(MenuPlace place) const;
  void GoBackAfterPopup() const;

private:
  MenuScreens& _screens;
  HomeMenu& _home;
  PlayMenu& _play;
  PlayMenu::Lists _lists;
};

}  // namespace hn
