/*
 * Registers the start scene and the main menu scene, and builds each from code. The main menu
 * starts with its controller, whose views the screen builders fill with handles to what they
 * create. `MenuLayout` carries the controller and the four UI layers to those builders, and
 * `HomeSlots` carries places on the home screen to the features that add to it.
 */
#include "content/menu/menu_scene.h"

#include "build_settings.h"
#include "content/figures/tile_pictures.h"
#include "content/menu/menu_layout.h"
#include "content/shop/shop_layout.h"
#include "menu/start_scene.h"
#include "menu/widgets/button_effects.h"
#include "menu/widgets/screen_fit.h"
#include "player/analytics_service_manager.h"
#include "player/mobile_notifications.h"

namespace hn {
namespace {

void BuildStartScene() {
  Object& start = Scenes().CreateObject("Start");
  start.Add<startSceneScript>();
  start.Add<UiIpadCorrections>();
  kit::Node screen = kit::Screen(kit::Root(start), "Splash");
  AddLogo(screen).At(0, 320);
  start.Add<splashScreen>().versionLabel =
      kit::Text(screen, kit::Raw(kAppVersion), theme::kCaption).Tint(theme::kMuted).At(kBottom, 0, theme::kMargin);
}

// Gives the source its own child object, so it can be switched on and off without touching
// `parent`. It starts at volume 0, so whoever plays it must raise the volume.
AudioSource& AddSilentLoop(Object& parent, std::string name, std::string clip) {
  auto& source = parent.AddChild(std::move(name)).Add<AudioSource>(std::move(clip), true);
  source.volume = 0;
  return source;
}

// Creates the controller with the components and sounds it refers to, before any screen exists.
mainMenuManager& AddController() {
  Object& object = Scenes().CreateObject("MainMenuManager");
  auto& menu = object.Add<mainMenuManager>();
  menu.uiSpriteLibrary = TilePictures();
  menu.links.addresses = {kStorePageUrl, kDeveloperPageUrl, kOtherGameUrl, kTranslationSiteUrl};
  menu.context.screens.view.notifications = object.Add<mobileNotifications>();
  if (App().Options().developer) object.Add<AnalyticsTestMainMenu>();
  object.Add<IOSSubmitFix>().submitAction = menu.actions.UI().Submit();

  menu._specialWarehouseSetup = object.Add<SpecialWarehouseSetup>();
  menu._specialWarehouseSetup->_mmm = menu;

  menu.music.MenuMusicPlayer = AddSilentLoop(object, "MenuMusicPlayer", "music/menu");
  menu.music.MenuMusicPlayer->Owner().SetActive(false);
  menu.music._countingSoundSource = AddSilentLoop(object, "CountingSound", "count_loop");
  // Needs `_countingSoundSource`, so it follows the assignment above.
  menu.music.SetCounting(false);
  return menu;
}

void BuildMainMenu() {
  mainMenuManager& menu = AddController();
  Object& garage = BuildGarage(menu);

  kit::Node root = kit::Root(Scenes().CreateObject("Menu UI"));
  menu.context.screens.view._menuBG = kit::Backdrop(root);
  // Members in braces are initialised from left to right, so the groups are created in this order,
  // which is also their order from back to front. Swapping them would change which layer covers
  // which.
  const MenuLayout layout{menu, kit::Group(root, "OverRoom"), kit::Group(root, "Panels"), kit::Group(root, "Pages"),
                          kit::Group(root, "Popups")};

  // The shop, money and licence screens and the privacy button add to places in `home`, so the
  // home screen has to be built before them.
  const HomeSlots home = BuildHomeScreen(layout);
  BuildNews(layout, home.screen);
  BuildSidebar(layout);
  BuildHomePopups(layout);
  BuildPrivacyButton(menu, home);

  BuildShopScreen(layout, home, garage);
  auto& corrections = root->Add<iPadUICorrections>();
  // Reads the shelves' scroll views, so it has to run after `BuildShopScreen`.
  for (const ShopShelf& shelf : menu.shop.shelves) corrections._scrollViewPanels.push_back(shelf.view.scrollView);
  BuildMoneyScreen(layout, home);
  BuildLicenceScreen(layout, home);

  BuildPlayScreen(layout);
  BuildCareerScreen(layout);
  BuildWarehouseScreens(layout);
  BuildTrainingScreen(layout);
  BuildRodeoScreen(layout);
  BuildSurvivalScreen(layout);
  // Has to stay after `BuildPlayScreen`, with whose seasonal button these screens share a look.
  BuildSeasonScreens(layout);
  BuildTrialsScreen(layout);

  // The inner call runs first: it builds the settings screen and gives the column that the cloud
  // panel goes into.
  BuildCloudPanel(layout, BuildSettingsScreen(layout));
  BuildPostersScreen(layout);
  BuildCreditsScreen(layout);
  BuildDevScreen(layout);
  BuildLoadingScreen(layout);
  BuildGuide(layout);
  BuildAnnouncementPopup(layout);
}

}  // namespace

// Hands over the build functions without calling them, so nothing is created here.
void RegisterMenu(Application& app) {
  app.scenes.Register("start", BuildStartScene);
  app.scenes.Register(kMainMenuScene, BuildMainMenu);
}

}  // namespace hn
