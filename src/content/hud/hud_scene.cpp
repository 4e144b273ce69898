/*
 * Builds two scenes: the interface of a level, and the message for a level that could not be
 * loaded. `BuildHud` creates the `UIManager` first, because the builders it then calls store their
 * nodes and callbacks in it. Their order also decides what covers what, as later children of the
 * root lie in front.
 */
#include "content/hud/hud_scene.h"

#include "content/figures/tile_pictures.h"
#include "content/hud/screens.h"
#include "engine/audio/audio.h"
#include "forklift/gestures/swipe_manager.h"
#include "hud/widgets/fill_tweener.h"
#include "levels/ui_loader.h"
#include "player/sound_manager.h"

namespace hn {
namespace {

using namespace hud;

kit::Node AddLoadingScreen(kit::Node root) {
  kit::Node screen = kit::Screen(root, "LoadingScreen");
  kit::Icon(screen, "forklift", 220, kWhite.WithAlpha(0.2f)).At(0, 60);
  // Lies exactly over the pale icon, so the yellow seems to fill it as loading goes on.
  kit::Icon(screen, "forklift", 220, theme::kYellow).At(0, 60)->Add<FillTweener>();
  kit::Text(screen, "LoadingLabel", theme::kHeading).At(0, -110);
  return screen.Hidden();
}

void BuildHud() {
  kit::Node root = kit::Root(Scenes().CreateObject("UI Root"));
  auto& ui = root->Add<UIManager>();
  ui.uiSpriteLibrary = TilePictures();
  ui.audio.scoreCounting = root->Add<AudioSource>("count_loop", true);
  // Switched off so that the loop is not heard until the score is counted.
  ui.audio.scoreCounting->SetEnabled(false);

  kit::Node hud = kit::Group(root, "HUD");
  ui.status.view.hudPanel = hud->GetOrAdd<Widget>();
  // The "HUD" group already exists, so banners lie in front of it even though it is filled only
  // afterwards.
  AddBanners(root, ui);
  AddStatusBar(hud, ui);
  AddDrivingControls(hud, ui);
  AddViewControls(hud, ui);
  AddSurvivalHud(hud, ui);
  AddHudToggle(root, ui);

  // From the back to the front.
  AddStartPopups(root, ui);
  // Comes before the screens below, so a summary or the pause screen covers the guide.
  if (Scenes().ActiveName() == SceneOf({"tutorial"})) AddTutorialGuide(root, ui);
  AddCrashFailScreen(root, ui);
  AddSummary(root, ui);
  AddPosterPanel(root, ui);
  AddLootBox(root, ui);
  AddNotices(root, ui);
  AddPauseScreen(root, ui);
  // Added last, to cover all the other screens.
  ui.exit.loadingScreen = AddLoadingScreen(root);
  Scenes().CreateObject("Swipes").Add<SwipeManager>();
}

// There is no `UIManager` in this scene, so the button plays its click and loads the menu itself.
void BuildLoadFailure() {
  kit::Node root = kit::Root(Scenes().CreateObject("LoadFailure"));
  kit::Backdrop(root);
  const kit::PopupParts popup = kit::Popup(root, "LoadFailedPopup", "Hud_LoadFailedTitle", {1100, 560}, theme::kRed);
  kit::Icon(popup.body, "alert", 120, theme::kYellow).At(kTop);
  kit::Text(popup.body, "Hud_LoadFailedBody").Size(900, 130).At(kBottom);
  kit::MainButton(popup.buttons, "Button_MainMenu", "MainMenuLabel", "home").Bind("Cancel").OnClick([] {
    Sound().PlayClick();
    Scenes().Load("mainMenu");
  });
  // Nothing else opens this popup, so it is switched on here.
  popup.root->SetActive(true);
}

}  // namespace

void RegisterHud(Application& app) {
  app.scenes.Register("Ingame_UI", BuildHud);
  app.scenes.Register(kLoadFailedScene, BuildLoadFailure);
}

}  // namespace hn
