/*
 * Builds the seasonal warehouse's two pages: a front page with picture, timer and totals, and a
 * list of levels with a panel to start one. Both hand pictures and controls to one
 * SeasonalWarehouseButton, which also receives a set of colours and icons for each season. That
 * widget and the timer label come from the play screen, so BuildPlayScreen must have run first.
 */
#include <fmt/format.h>

#include "content/menu/level_list.h"
#include "menu/widgets/picture_effects.h"

namespace hn {
namespace {

using namespace menu_kit;

constexpr float kPlateWidth = 620;

/// By `SeasonId`.
constexpr std::array<std::uint32_t, kSeasonCount> kSeasonColors = {0xD96BA5, 0x1FA9C4, 0x7A45B5, 0xCC4040};
// The length follows from the entries and not from kSeasonCount, so a new season needs an entry
// added here by hand. The order is that of kSeasonColors, because AddLook reads both with the same
// index.
constexpr std::array kSeasonChallengeIcons = {"flower", "beach", "ghost", "gift"};

void AddLook(SeasonalWarehouseButton& look, int season) {
  const std::string star = fmt::format("art/hud/star_{}.png", kSeasonalWarehouses[season].scene);
  look.seasonalColors[season] = Color::Hex(kSeasonColors[season]);
  look.starsSeasinalIcons[season] = look.starsSeasinalIconsSmall[season] = Picture::File(star);
  // The locked star is the same file, tinted with ink at 0.6, so a season needs just one star
  // picture.
  look.starsSeasinalIconsLocked[season] = look.starsSeasinalIconsSmallLocked[season] =
      Picture::File(star, theme::kInk.WithAlpha(0.6f));
  look.easyChallengesSeasinalIcons[season] = ChallengeIcon(Difficulty::Easy, kSeasonChallengeIcons[season]);
  look.normalChallengesSeasinalIcons[season] = ChallengeIcon(Difficulty::Normal, kSeasonChallengeIcons[season]);
  look.hardChallengesSeasinalIcons[season] = ChallengeIcon(Difficulty::Hard, kSeasonChallengeIcons[season]);
}

/// `shadow` says whatever `original` says, in every language.
void Follow(Handle<Label> shadow, Handle<Label> original) {
  // The script sits on the shadow's own object. Both handles are passed by value, so they must be
  // set before the call: one filled in later would not reach the script.
  auto& copy = shadow->Owner().Add<ShadowScript>();
  copy._text = original;
  copy._myText = shadow;
}

/// One picture a season, of which the running one's shows.
Objects AddSeasonPictures(Node window) {
  Objects pictures;
  for (const SeasonalWarehouse& warehouse : kSeasonalWarehouses)
    pictures.push_back(AddCover(window, WarehousePicture(warehouse.scene)).Hidden());
  return pictures;
}

void BuildFrontPage(const MenuLayout& layout, SeasonalWarehouseButton& look) {
  SeasonMenu& season = layout.menu.season;
  const Page page = AddPage(layout, "SpecialWarehouseScreen", "SpecialEventLabel", "Button_BackToPlayScreen");
  layout.menu.context.screens.view._SpecialWarehouseScreen = page.screen;
  Node frame = kit::Card(page.stage, "Picture").Fill(0, 0, kPlateWidth + theme::kGap, 0);
  look.seasonsBigScreen = AddSeasonPictures(kit::Group(frame, "Window").Fill(kFrame, kFrame, kFrame, 2 * kFrame));

  constexpr float kInner = kPlateWidth - 64;
  Node plate = kit::Plate(page.stage, "Details").Size(kPlateWidth, kStage.y).At(kTopRight);
  season.view._specialWarehouseName =
      kit::Text(plate, "", theme::kTitle).FontSize(52).Tint(theme::kYellow).Size(kInner, 80).At(kTop, 0, -24);
  season.view._specialWarehouseEndTimerLabel2 =
      kit::Text(plate, "", theme::kCaption).Tint(theme::kMuted).Size(kInner, 44).At(kTop, 0, -104);
  Follow(season.view._specialWarehouseEndTimerLabel2, season.view._specialWarehouseEndTimerLabel);
  // One column puts the four wells below each other. From 170 down they take 4 x 116 = 464 and so
  // reach 634 without gaps, while the button begins 130 + 34 above the bottom, at 706. That leaves
  // 72 for the three gaps.
  const Totals totals = AddTotals(plate, {kInner, 116}, 1);
  totals.root.At(kTop, 0, -170);
  season.view._treesLabel = totals.stars.count;
  season.view._specialEasyChallengesLabel = totals.easy.count;
  season.view._specialNormalChallengesLabel = totals.normal.count;
  season.view._specialHardChallengesLabel = totals.hard.count;
  look.starsCollectedIcon = totals.stars.icon;
  look.easyChallengesIcon = totals.easy.icon;
  look.normalChallengesIcon = totals.normal.icon;
  look.hardChallengesIcon = totals.hard.icon;
  kit::MainButton(plate, "Button_Levels", "Menu_Levels", "view-grid")
      .Size(kInner, 130)
      .At(kBottom, 0, 34)
      .OnClick([&season] { season.SpecialWarehouseShowLevels(); });
}

void BuildLevelList(const MenuLayout& layout, SeasonalWarehouseButton& look) {
  SeasonMenu& season = layout.menu.season;
  const Page page = AddPage(layout, "SpecialWarehouseLevels", "", "Button_BackToSpecialWarehouse");
  layout.menu.context.screens.view._specialWarehouseLevelsScreen = page.screen;
  season.view._specialWarehouseName2 = page.header["Title"];
  // Needs the name label that BuildFrontPage creates, which is why that page is built first.
  Follow(season.view._specialWarehouseName2, season.view._specialWarehouseName);
  look.seasonsBesideLevels = AddSeasonPictures(AddLevelListPicture(page.stage));

  Node grid = AddLevelGrid(page, SPECIAL_LEVELS_LAST_INDEX);
  for (int number = 1; number <= SPECIAL_LEVELS_LAST_INDEX; ++number) {
    Node button = AddLevelButton(grid, std::to_string(number), theme::kCard, SPECIAL_LEVELS_LAST_INDEX);
    NameWhenLocked(button);
    button.OnClick([&season](Object& tapped) { season.SelectSpecialLevel(tapped); });
    season.view._specialLevelsButtons.push_back(button);
  }
  // Assigned after the loop, once the list holds the button of every level.
  look.levelButtons = season.view._specialLevelsButtons;
  // Child 0 is the button of level 1, so this too has to wait for the loop.
  season.view._specialWinterExclamation = kit::Badge(grid->Child(0), "Exclamation").Hidden();
  AddLevelPanel(page.stage, layout.menu, season.panel, [&season] { season.StartSpecialLevel(); });
}

}  // namespace

void BuildSeasonScreens(const MenuLayout& layout) {
  SeasonalWarehouseButton& look = *layout.menu.season.view._seasonalWarehouseButton;
  for (int season = 0; season < kSeasonCount; ++season) AddLook(look, season);
  BuildFrontPage(layout, look);
  BuildLevelList(layout, look);
}

}  // namespace hn
