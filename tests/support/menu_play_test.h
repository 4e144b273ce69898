#pragma once

#include "menu/main_menu_manager.h"
#include "menu/start_scene.h"
#include "support/level_play_test.h"

namespace hn {

/// The game from its launch, through the real menu.
class MenuPlayTest : public LevelPlayTest {
protected:
  using LevelPlayTest::LevelPlayTest;

  static mainMenuManager& Menu() {
    return *Handle<mainMenuManager>(Scenes().FindComponent<mainMenuManager>("MainMenuManager"));
  }

  /// As a returning player whose save `prepare` has changed.
  void LaunchToHome(const std::function<void()>& prepare = {}) {
    driver.PrepareSave(prepare);
    driver.Launch();
    Await("Button_Play");
  }

  /// Each as soon as it has come to rest.
  void Tap(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) TapWhenShown(name);
  }

  /// As a level does when it is left.
  void ReturnToMenu(int code) {
    Player().run._goToLevelSelection = code;
    Scenes().Load(kMainMenuScene);
    driver.Wait(1.5f);
  }
};

}  // namespace hn
