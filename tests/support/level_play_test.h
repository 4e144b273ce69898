#pragma once

#include <gmock/gmock.h>

#include "core/texts.h"
#include "forklift/forklift_controller.h"
#include "hud/ui_manager.h"
#include "levels/delivery/level_manager.h"
#include "player/missions/mission_manager.h"
#include "player/player_data_manager.h"
#include "playtest/level_list.h"
#include "playtest/screen.h"
#include "services/local_time.h"
#include "support/play_test.h"

namespace hn {

/// A real level under the real HUD. Tests that are about the HUD's answer, and not about driving, report to it as the
/// level's objects would.
class LevelPlayTest : public PlayTest {
protected:
  using PlayTest::PlayTest;

  static UIManager& Hud() { return *Handle<UIManager>(Scenes().FindComponent<UIManager>("UI Root")); }
  static Forklift_Controller& Truck() { return *Hud().level._fController; }
  static int Cash() { return Player().wallet.playerCash; }
  static bool Shows(std::string_view name) { return FindTouchTarget(name).has_value(); }

  static void Activate(PowerUpIndex powerUp) {
    Missions().powerUps.ActivatePowerUp(powerUp, DateTimeText(LocalNow() + std::chrono::hours(1)));
  }

  /// Launches into the level of that id or name, up to its start pop-up. `prepare` stands in for the menu.
  void Enter(std::string_view which, const std::function<void()>& prepare = {}) {
    const std::vector<ListedLevel> levels = AllLevels();
    const ListedLevel level = *std::ranges::find_if(levels, [&](const auto& each) { return each.IsMeantBy(which); });
    driver.LaunchInto(level.scene, [&] {
      ChooseLevel(level);
      Player().ads.InitializeAdsAndConsentIfNeeded();
      if (prepare) prepare();
    });
    driver.Wait(0.5f);
    if (Shows("Button_CloseService")) driver.Tap("Button_CloseService");
  }

  /// The same, and on until the clock has run long enough for crashes to count.
  void Begin(std::string_view which, const std::function<void()>& prepare = {}) {
    Enter(which, prepare);
    Play("tap Button_Start; key K 0.1; wait 1.2");
  }

  void Await(std::string_view name) {
    ASSERT_TRUE(driver.WaitUntil([&] { return Shows(name); })) << name << " never came";
    driver.Wait(0.5f);
  }

  void TapWhenShown(std::string_view name) {
    Await(name);
    driver.Tap(name);
  }

  void AwaitAd() {
    ASSERT_TRUE(driver.WaitUntil([] { return Player().ads.IsRewardedReady(); }));
  }

  void OpenLootBox() {
    TapWhenShown("Button_OpenBox");
    TapWhenShown("Button_CollectReward");
  }

  static void Crash(int times = 1, std::string obstacle = "Cone") {
    Object& object = Scenes().CreateObject(std::move(obstacle));
    object.SetPosition(Truck().Owner().Position());
    for (int crash = 0; crash < times; ++crash) Hud().OnCrash(object, 0);
  }

  static void CollectAllLetters() {
    for (const char* letter : {"F", "O", "R", "K"}) Hud().CollectLetters(letter);
  }

  static void DeliverAllAndFinish() {
    while (Hud().tally._totalPalletsDelivered < Hud().tally._totalPalletsToDeliver && !Hud().tally._ended) {
      Hud().RegisterPalletDelivery();
    }
    Hud().AdBeforeSummary(false);
  }
};

}  // namespace hn
