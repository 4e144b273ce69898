#pragma once

#include "menu/main_menu_manager.h"
#include "support/level_play_test.h"

namespace hn {

/// The main menu of a returning player, by taps.
class ShopPlayTest : public LevelPlayTest {
protected:
  using LevelPlayTest::LevelPlayTest;

  static mainMenuManager& Menu() { return *Handle<mainMenuManager>(Scenes().FindComponent<mainMenuManager>()); }
  static int UnlockValue(ItemRange kind, int local) { return Player().items.GetItemUnlockData(kind.Id(local)); }

  static bool Says(const std::string& text) { return std::ranges::count(VisibleLabels(), text) > 0; }

  void LaunchHome(const std::function<void()>& prepare = {}) {
    driver.PrepareSave(prepare);
    driver.Launch();
    Await("Button_Shop");
  }

  /// Taps each in turn, leaving time for what it opens.
  void Taps(std::initializer_list<std::string_view> names) {
    for (std::string_view name : names) {
      driver.Tap(name);
      driver.Wait(0.4f);
    }
  }
};

}  // namespace hn
