/*
 * Builds the survival screen: a grid of warehouse cards, five across, above a bar that starts the
 * chosen one. A tap on a card goes to SurvivalMenu, whose view holds the cards in order together
 * with the parts of the bar that change.
 */
#include "content/menu/pieces.h"

namespace hn {
namespace {

using namespace menu_kit;

// Two rows, the gap between them and the gap above the start bar share 870 - 150 = 720.
constexpr Vec2 kCardSize{(kStage.x - 4 * theme::kGap) / 5, (kStage.y - kStartBarHeight - 2 * theme::kGap) / 2};

void AddLevel(Node grid, SurvivalMenu& survival, int number) {
  Node button = kit::BareButton(grid, std::to_string(number), kCardSize);
  const Looks looks = AddLooks(button, theme::kCard);
  const auto picture = [&](Node look) {
    return AddCover(look, Thumbnail(WarehousePicture(std::to_string(number)))).Fill(kFrame, kFrame, kFrame, 136);
  };
  picture(looks.open);
  kit::Icon(picture(looks.locked).Tint({0.3f, 0.32f, 0.4f, 1}), "lock", 88);

  mainMenuButton& widget = MakeSelectable(button);
  // Pictures are numbered from 1 and name keys from 0: card 1 takes picture "1" and the name key
  // for 0.
  widget._nameLabel =
      kit::Text(button, WarehouseNameKey(number - 1), theme::kCaption).Size(0, 42).FillX(14, 14).At(kBottom, 0, 90);
  widget._selectedLabelColor = theme::kYellow;
  AddButtonStars(button, widget, 48, Picture::File("art/hud/star_survival.png")).At(kBottom, 0, 22);
  button.OnClick([&survival](Object& tapped) { survival.SelectSurvivalLevel(tapped); });
  survival.view._survivalLevelsButtons.push_back(widget);
}

}  // namespace

void BuildSurvivalScreen(const MenuLayout& layout) {
  SurvivalMenu& survival = layout.menu.survival;
  const Page page = AddPage(layout, "SurvivalScreen", "SurvivalModeLabel", "Button_BackToPlayScreen");
  layout.menu.context.screens.view._SurvivalScreen = page.screen;
  AddWash(page, Color::Hex(0xB03A5B));
  Node grid = kit::Tiles(page.stage, "Levels", 5).At(kTop);
  for (int number = 1; number <= SURVIVAL_LAST_LEVEL; ++number) AddLevel(grid, survival, number);

  const StartBar bar = AddStartBar(page.stage, kStage.x, [&survival] { survival.StartSurvivalLevel(); });
  // The offer and the locked note are both built hidden, so at first the bar shows just the
  // request to choose a level.
  survival.view._survivalLevelStartButton = bar.offer;
  survival.view.chosenWarehouse = bar.description;
  survival.view._survivalLevelStartButtonInfo = AddLockedNote(bar.root, {640, kStartBarHeight});
}

}  // namespace hn
