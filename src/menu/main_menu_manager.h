/*
 * Builds the whole menu as one object whose members refer to each other. C++ constructs them in
 * the order of declaration and destroys them in reverse, so a part can use those above it for its
 * entire life. Moving a line can therefore break a constructor without any error from the
 * compiler.
 */
#pragma once

#include <memory>

#include "core/start_order.h"
#include "forklift/hn_input_actions.h"
#include "hud/ui_sprites.h"
#include "menu/dev_menu.h"
#include "menu/home/posters_menu.h"
#include "menu/licence/power_up_shop.h"
#include "menu/lists/special_warehouse_setup.h"
#include "menu/menu_startup.h"
#include "menu/online/cloud_menu.h"
#include "menu/online/privacy_menu.h"
#include "menu/shop/menu_ads.h"
#include "player/open_modes.h"

namespace hn {

/// The main menu, on the scene object "MainMenuManager". It is made anew after every level, and only owns the
/// collaborators that do the work and passes the engine's callbacks on to them.
class mainMenuManager : public Component, public IOpenModes {
public:
  std::shared_ptr<UISpriteLibrary> uiSpriteLibrary;
  Handle<SpecialWarehouseSetup> _specialWarehouseSetup;
  HN_InputActions actions;

  // Each stands on those above it.
  MenuContext context{*this};
  MenuMusic music{*this};
  MenuLinks links;
  MenuCounters counters{context, music};
  ForkliftDisplay display;
  LevelLauncher launcher{context.screens};

  CareerMenu career{context, launcher};
  TrainingMenu training{context, launcher};
  RodeoMenu rodeo{context, launcher};
  SurvivalMenu survival{context, launcher};
  SeasonMenu season{context, launcher};
  // Takes references to the five menus above, so it shows their live state and holds no copy.
  PlayMenu play{context, Lists()};

  // Keeps the addresses of panels that lie inside career and season, so those two have to be built
  // first.
  SettingsMenu settings{context, music, {&career.panel, &season.panel}};
  ReviewFlow review{*this, links};
  NewsSection news{context.screens, career, season, review};
  PostersMenu posters{context.screens};
  HomeMenu home{context, display, news, settings};
  MenuNavigation navigation{context.screens, home, settings, play, Lists()};

  // Receives the whole manager while the members below do not exist yet, so its constructor may
  // keep the reference but must not reach for them.
  MenuGuide guide{*this};
  Introduction introduction{context.screens, guide, settings, home};
  GuideQuestions questions{context.screens, guide, review, navigation};
  Announcements announcements{context, navigation};
  // Hands the full refresh over as a function, which may only be called once the menu has been
  // built.
  MenuStartup startup{context, {launcher, navigation, counters, music, introduction, questions, announcements, [this] {
                                  RefreshAllFromPlayerData();
                                }}};
  DevMenu devMenu{*this};

  ShopMenu shop{context, counters, display};
  MoneyWidget money{context.screens, home, shop};
  MenuAds ads{context, counters, shop, money};
  LicenceMenu licence{context, counters, devMenu};
  PowerUpShop powerUps{context, counters, licence};
  CloudMenu cloud{context};
  PrivacyMenu privacy{context, devMenu, guide, home};

  /// Rebuilds every label and state from the player data.
  void RefreshAllFromPlayerData();

  OpenModes GetOpenModes() const override;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFirstFrame() override;
  int StartOrder() const override { return start_order::kMainMenu; }
  void OnUpdate() override;
  void OnApplicationPause(bool paused) override;

private:
  // Runs while the members are still being built, for play and again for navigation. It only binds
  // references to five lists that stand above both, and must not read anything declared later.
  PlayMenu::Lists Lists() { return {career, training, rodeo, survival, season}; }
  void OnDataReplaced();

  // Starting at 0 makes the first OnUpdate send a tick at once.
  float _uiTick = 0;
};

}  // namespace hn
