#pragma once

#include <string>

#include "hud/rules/next_level.h"
#include "menu/menu_screens.h"

namespace hn {

/// Leaves the menu for a level.
class LevelLauncher {
public:
  explicit LevelLauncher(MenuScreens& screens) : _screens(screens) {}

  /// With a click, behind the loading screen.
  void Start(const LevelAddress& level);

  void RandomDeliveryStart();
  void SandboxStart();
  void DailyDeliveryStart();
  void StartTutorialLevelWithoutMenu();

  /// Also counts the level towards the rate question.
  void ShowLoadingScreen();

private:
  MenuScreens& _screens;
};

}  // namespace hn
