/*
 * Builds the home screen over the garage, with the main buttons on the right and the sidebar
 * button and logo on the left. The licence and currency panels go under layout.panels, so hiding
 * the home screen does not hide them. The garage must be built first, because the turntable grip
 * needs the forklift's place in it. BuildHomeScreen returns the screen, the button column, the two
 * currency chips and the licence panel for its caller to work with.
 */
#include "build_settings.h"
#include "content/menu/pieces.h"
#include "menu/display/forklift_rotator.h"
#include "menu/widgets/button_effects.h"

namespace hn {
namespace {

using namespace menu_kit;

constexpr float kColumnWidth = 420;
// Negative is down from the top edge. The sidebar button, the licence and the currency row share
// this value, which keeps them on one line.
constexpr float kTopBarY = -30;

/// Lies under every button of the home screen and the shop, and takes the drags that miss them.
void AddTurntableGrip(const MenuLayout& layout) {
  Node grip = kit::Group(layout.overRoom, "Turntable");
  // A group draws nothing, so it has to be made touchable explicitly to take the drags.
  grip.Get<Widget>().touchable = true;
  auto& rotator = grip->Add<ForkliftRotator>();
  // Turns the parent of the forklifts' place, which is the turntable, so the platform and all that
  // stands on it turn together.
  rotator.forkliftRoot = layout.menu.display.view._forkliftInMenu->Parent();
  rotator.rightStickAction = layout.menu.actions.UI().ForkliftRotate();
}

/// Dims the garage behind the two columns of buttons.
void AddSideShades(Node screen) {
  const Color dark = theme::kInk.WithAlpha(0.8f);
  const auto shade = [&](Vec2 side, Color left, Color right) {
    Sprite& sprite = kit::Surface(screen, "Shade", left).Size(620, 0).FillY().At(side).Get<Sprite>();
    sprite.gradient = right;
    sprite.gradientAcross = true;
  };
  // Each shade fades to its own colour at alpha 0, so only the opacity changes across it. The dark
  // end is at the outer edge of the screen, hence the swapped colours on the right.
  shade(kLeft, dark, dark.WithAlpha(0));
  shade(kRight, dark.WithAlpha(0), dark);
}

Node AddLicencePanel(const MenuLayout& layout) {
  MenuCounters::View& view = layout.menu.counters.view;
  // The holder's offset and the screen's cancel out, so the panel stands where it would without
  // either. Change one and the licence leaves its place.
  Node holder = kit::Group(layout.panels, "ExperienceHolder").At(-kExperiencePanelPlace.x, 0);
  Node screen = kit::Group(holder, "ExperienceScreen").At(kExperiencePanelPlace.x, 0).Hidden();
  layout.menu.context.screens.view._experienceScreen = screen;

  Node panel =
      kit::Glass(screen, "Licence").Size(560, 104).At(kTopLeft, theme::kMargin + theme::kTouch + 28, kTopBarY - 3);
  Node badge = kit::Surface(panel, "Level", theme::kBlue, {.radius = theme::kRound, .shade = 0.3f, .shadow = 10})
                   .Size(112)
                   .Border(kWhite, 5)
                   .At(kLeft, -4, 0);
  view._levelLabel = kit::Text(badge, "", theme::kHeading).FontSize(54).Fill(12);
  view._licenseLevelNameLabel = kit::Text(panel, "", theme::kStrong).FontSize(32).Fill(126, 8, 36, 52).Align(kLeft);
  Node bar = kit::Bar(panel, "Experience", theme::kBlue).Size(0, 34).FillX(124, 40).At(kBottom, 0, 14);
  view._licenseLevelProgressBar = bar;
  view._licenseLevelProgressBarLabelFakedIncreased =
      kit::Text(bar, "", theme::kCaption).FontSize(22).Fill(10, 0, 10, 0);
  // The bar has two labels: the one above is shown, and this one stays hidden beside it. Both go
  // to the counters' view, so the text on show can differ from the stored one.
  view._licenseLevelProgressBarLabel = kit::Text(bar, "", theme::kCaption).Named("StoredExperience").Hidden();
  return panel;
}

Node AddCurrencyPanel(const MenuLayout& layout) {
  mainMenuManager& menu = layout.menu;
  Node screen = kit::Group(layout.panels, "CurrencyScreen").Hidden();
  kit::KeepDesignWidth(screen);
  menu.context.screens.view._currencyScreen = screen;
  Node row = kit::Row(screen, "Currency", 28).At(kTopRight, -theme::kMargin, kTopBarY);
  // BuildHomeScreen looks the two chips up in the returned row by the names "Cash" and "Letters",
  // so a new name here has to be changed there too.
  menu.counters.view._moneyCountLabel = kit::Chip(row, "Cash", kit::art::Cash()).Size(330, 80);
  menu.counters.view._lettersCountLabel = kit::Chip(row, "Letters", kit::art::Letters()).Size(250, 80);
  kit::IconButton(row, "Button_MoneyHelp", "help").OnClick([&menu] { menu.home.ToggleMoneyHelpPopup(); });
  return row;
}

void AddPostersButton(Node column, PostersMenu& posters) {
  Node button = AddHomeButton(column, "Button_Posters", "PostersLabel", "image-multiple", theme::kGreen);
  // Makes room for a second line. On a button 120 high the label now spans 8 to 68 from the top,
  // and the count of posters 64 to 102.
  button["Text"].Fill(130, 8, 16, 52);
  posters.view._postersOwned_2 =
      kit::Text(button, "", theme::kCaption).FontSize(24).Tint(theme::kMuted).Fill(130, 64, 16, 18).Align(kLeft);
  posters.view._PostersExclamation = kit::Badge(button, "Exclamation").Hidden();
  button.OnClick([&posters] { posters.PostersScreen(); });
}

void AddSignature(Node screen, mainMenuManager& menu) {
  Node corner = kit::Group(screen, "Signature").Size(kColumnWidth, 190).At(kBottomLeft, theme::kMargin, 16);
  AddLogo(corner).At(0, 28)->SetLocalScale(Vec3(0.58f));
  // No button, so that it neither looks like one nor takes the focus.
  Node version =
      kit::Text(corner, kit::Raw(std::string("v") + kAppVersion), theme::kOverScene).Named("Version").FontSize(24);
  // The box is as high as a touch target, though the text at its bottom is small.
  version.Size(200, theme::kTouch).At(kBottom).Align(kBottom);
  // The option is read while the screen is built, so without it the version is plain text that
  // reacts to nothing. NoFocus keeps keys and pads from stopping on it.
  if (App().Options().developer) version.OnClick([&menu] { menu.devMenu.VersionTapped(); }).NoFocus();

  // Starts hidden and joins the list of gamepad icons, since turning by the right stick means
  // nothing without a pad.
  Node hint = kit::Row(screen, "TurnHint", 12).At(kBottom, 0, theme::kMargin).Hidden();
  kit::PadIcon(hint, "RS");
  kit::Icon(hint, "rotate-3d", 52);
  menu.home.view.AllGamepadIcons.push_back(hint);
}

}  // namespace

// The tile ends at 9 + 96 = 105 and the label starts at 130. A caller that needs a second line,
// such as AddPostersButton, shifts the label afterwards.
Node AddHomeButton(Node column, std::string name, kit::Words words, std::string icon, Color color) {
  Node button = kit::CardButton(column, std::move(name), {kColumnWidth, 120}, theme::kPanel);
  Node tile =
      kit::Surface(button, "Tile", color, {.radius = 22, .shade = 0.25f, .rim = 0.25f}).Size(96).At(kLeft, 9, 4);
  kit::Icon(tile, std::move(icon), 62);
  kit::Text(button, std::move(words), theme::kButtonText).FontSize(36).Fill(130, 8, 16, 16).Align(kLeft);
  return button;
}

HomeSlots BuildHomeScreen(const MenuLayout& layout) {
  mainMenuManager& menu = layout.menu;
  // Comes before the screen on the same layer, so that the buttons lie over the grip and get their
  // presses first.
  AddTurntableGrip(layout);
  Node screen = kit::Group(layout.overRoom, "HomeScreen").Hidden();
  menu.context.screens.view._HomeScreen = screen;
  AddSideShades(screen);

  Node sidebar =
      kit::IconButton(screen, "Button_Sidebar", "menu").At(kTopLeft, theme::kMargin, kTopBarY).Bind("Cancel");
  kit::PadHint(sidebar.OnClick([&menu] { menu.home.ToggleSidebar(); }), "B");

  Node play = kit::MainButton(screen, "Button_Play", "PlayLabel", "play").FontSize(72).Size(kColumnWidth, 190);
  play.At(kBottomRight, -theme::kMargin, theme::kMargin).SlideIn(300, 0).Bind("Start").OnClick([&menu] {
    menu.play.PlayScreen();
  });
  play->Add<PulseButton>().pulseScale = 1.05f;

  // The column stands on top of the Play button: 190 is that button's height and 28 the gap, so a
  // new height for Play has to be repeated here. Both slide in by the same 300 and so move as one.
  Node buttons =
      kit::Column(screen, "Buttons", 18).At(kBottomRight, -theme::kMargin, theme::kMargin + 190 + 28).SlideIn(300, 0);
  AddPostersButton(buttons, menu.posters);
  AddHomeButton(buttons, "Button_Settings", "SettingsLabel", "settings", theme::kSlate).OnClick([&menu] {
    menu.settings.SettingsScreen();
  });

  AddSignature(screen, menu);
  Node licence = AddLicencePanel(layout);
  Node currency = AddCurrencyPanel(layout);
  return {screen, buttons, currency["Cash"], currency["Letters"], licence};
}

}  // namespace hn
