/*
 * Builds the screen where the player picks a rodeo task, as a grid of cards four across. Each card
 * has an open look with the task's picture and stars, and a locked one with a padlock and a text
 * about the level it needs. The cards pass a tap on to RodeoMenu, whose view holds their widgets
 * and labels in task order.
 */
#include <fmt/format.h>

#include "content/menu/pieces.h"

namespace hn {
namespace {

using namespace menu_kit;

constexpr Vec2 kCardSize{(kStage.x - 3 * theme::kGap) / 4, (kStage.y - theme::kGap) / 2};
constexpr Color kRodeoColor = Color::Hex(0xD9593A);

// Task 7 and any number without a case of its own get the road icon.
Picture TaskPicture(int task) {
  switch (task) {
    case 1: return Picture::File("art/hud/bowling_pin.png");
    case 4: return Picture::File("art/hud/basketball.png");
    case 8: return Picture::File("art/hud/pallet.png");
    case 2: return Picture::Icon("barrel");
    case 3: return Picture::Icon("walk");
    case 5: return Picture::Icon("vector-polyline");
    case 6: return Picture::Icon("autorenew");
    default: return Picture::Icon("road-variant");
  }
}

void AddTask(Node grid, RodeoMenu& rodeo, int task) {
  Node button = kit::BareButton(grid, std::to_string(task), kCardSize);
  const Looks looks = AddLooks(button, kRodeoColor);
  Node disc =
      kit::Surface(looks.open, "Disc", kWhite.WithAlpha(0.16f), {.radius = theme::kRound}).Size(200).At(kTop, 0, -24);
  kit::Image(disc, "Task", TaskPicture(task)).Size(140);
  kit::Icon(looks.locked, "lock", 130, theme::kDisabled).At(kTop, 0, -60);
  // The name belongs to the button and not to a look, so it stays when the looks change. It begins
  // at 126, just above the wells, which reach 20 + 100 = 120.
  kit::Text(button, fmt::format("Rodeo{}Name", task), theme::kHeading).Size(0, 64).FillX(16, 16).At(kBottom, 0, 126);

  const auto well = [](Node look) {
    return kit::Surface(look, "Well", theme::kInk.WithAlpha(0.4f), theme::kWellShape)
        .Size(0, 100)
        .FillX(12, 12)
        .At(kBottom, 0, 20);
  };
  mainMenuButton& widget = MakeSelectable(button);
  AddButtonStars(well(looks.open), widget, 60, Picture::File("art/hud/star_rodeo.png")).At(0, 4);
  rodeo.view._requiredLevelToUnlockLabels.push_back(
      kit::Text(well(looks.locked), "", theme::kCaption).Tint(theme::kYellow).Fill(10));

  auto& mode = button->Add<GameModeMenuButton>();
  mode._unlockedState = looks.open;
  mode._lockedState = looks.locked;
  button.OnClick([&rodeo](Object& tapped) { rodeo.SelectRodeoLevel(tapped); });
  // Three lists in the view grow by one entry for each card and must stay in step: task 1 is at
  // index 0 in all of them.
  rodeo.view._rodeoLevelsButtons.push_back(mode);
  rodeo.view._rodeoLevelsButtonsSelectible.push_back(widget);
}

}  // namespace

void BuildRodeoScreen(const MenuLayout& layout) {
  const Page page = AddPage(layout, "RodeoScreen", "ForkliftRodeoGameMode", "Button_BackToPlayScreen");
  layout.menu.context.screens.view._RodeoScreen = page.screen;
  AddWash(page, kRodeoColor);
  Node grid = kit::Tiles(page.stage, "Tasks", 4);
  for (int task = 1; task <= RODEO_LAST_LEVEL; ++task) AddTask(grid, layout.menu.rodeo, task);
}

}  // namespace hn
