/*
 * Builds the statistics panels for forklifts and operators, each with an upgrade button below it.
 * AddFrame makes what both share, stores its handles in the panel's frame and returns a column,
 * which the two builders fill with rows of stars or of bonus and traits. Labels that depend on the
 * selected item start empty and are reached through the stored handles.
 */
#include "content/shop/shop_layout.h"

namespace hn {
namespace {

using namespace shop_kit;

// As wide as the upgrade button, so the two line up at the right edge.
constexpr Vec2 kPanelSize{kActionSize.x, 700};
constexpr float kInset = 20;
constexpr float kRowWidth = kPanelSize.x - 2 * kInset;
constexpr float kHeadHeight = 140;
// Every row gets this many stars, whatever the item has. Six of 58 with gaps of 2 take 358 of the
// row's 390.
constexpr int kMostStars = 6;

/// The plate with its name and level, its toggle and the upgrade button. Gives the column for its rows.
Node AddFrame(Node page, ShopMenu& shop, StatsPanel::Frame& frame, const std::string& kind,
              void (ShopMenu::*toggle)()) {
  // How far the plate slides to the right. It rests one margin from the edge, so its own width and
  // a margin take it off the screen; the second margin is to spare.
  constexpr Vec3 kFolded{kPanelSize.x + 2 * theme::kMargin, 0, 0};
  constexpr float kAboveButton = theme::kMargin + kActionSize.y + 20;
  // The place stays put while the plate in it slides, which gives the tweens a fixed origin.
  Node place =
      kit::Group(page, "StatsPlace").Size(kPanelSize.x, kPanelSize.y).At(kBottomRight, -theme::kMargin, kAboveButton);
  Node plate = kit::Plate(place, "Stats");
  // The kind keeps the names of the two panels' tweens apart, as in StatsSetVisible_Forklift.
  plate.Prepare<PositionTween>("StatsSetVisible_" + kind, kFolded, Vec3(0), 0.3f);
  plate.Prepare<PositionTween>("StatsSetHidden_" + kind, Vec3(0), kFolded, 0.3f);
  // Ends at 28 + 274 = 302, just short of the toggle, which is 110 wide and starts at 430 - 12 -
  // 110 = 308.
  frame.nameLabel = kit::Text(plate, "", theme::kHeading).Size(274, 62).At(kTopLeft, 28, -18).Align(kLeft);
  frame._upgradeLevelLabel =
      kit::Text(plate, "", theme::kStrong).FontSize(32).Size(274, 44).At(kTopLeft, 28, -80).Align(kLeft);
  // A child of the place and not of the plate: on the plate it would slide away with it, and the
  // panel could not be opened again.
  frame.toggleButton =
      kit::IconButton(place, "Button_Stats", "chart-bar").At(kTopRight, -12, -14).OnClick([&shop, toggle] {
        (shop.*toggle)();
      });

  // Added to the page, so it stays when the panel is folded.
  const PriceButton upgrade = AddPriceButton(page, "Button_Upgrade", "Shop_Upgrade", kit::art::Cash());
  upgrade.root.At(kBottomRight, -theme::kMargin, theme::kMargin).OnClick([&shop] { shop.TryUpgradeSelected(); });
  kit::PadHint(upgrade.root.Bind("ButtonNorth"), "Y");
  frame._upgradeButtonRoot = upgrade.root;
  frame._upgradeButtonEnoughMoney = upgrade.ready;
  frame._upgradeButtonNotEnoughMoney = upgrade.notReady;
  frame._upgradePriceLabel = upgrade.price;
  // The rows are on the plate and slide along with it.
  return kit::Column(plate, "Rows", 12).At(kTop, 0, -kHeadHeight);
}

// Icon and title take the top 56 units (12 + 44); callers lay out their own content below that.
Node AddRow(Node rows, const std::string& name, Picture icon, kit::Words title, float height) {
  Node row = kit::Well(rows, name).Size(kRowWidth, height);
  kit::Image(row, "Icon", std::move(icon)).Size(44).At(kTopLeft, 16, -12);
  kit::Text(row, std::move(title), theme::kCaption)
      .Named("Title")
      .Size(kRowWidth - 86, 44)
      .At(kTopLeft, 70, -12)
      .Align(kLeft);
  return row;
}

Node AddStarRow(Node row) {
  Node stars = kit::Row(row, "Stars", 2).At(kBottomLeft, 14, 12);
  for (int i = 0; i < kMostStars; ++i) {
    // The slot is smaller than its icons of 62, so neighbouring stars move closer together. The
    // outline is built second and lies over the fill.
    Node star = kit::Group(stars, "Star").Size(58);
    kit::Icon(star, "star", 62).Named("Fill");
    kit::Icon(star, "star-outline", 62).Named("Outline").Throb(1.12f);
  }
  return stars;
}

}  // namespace

void BuildForkliftStats(ShopMenu& shop, Node page) {
  ForkliftStatsPanel& stats = shop.forkliftStats;
  stats.STAR_OUTLINE_GREY = theme::kMuted;
  stats.STAR_DISABLED = theme::kCard;
  Node rows = AddFrame(page, shop, stats.frame, "Forklift", &ShopMenu::ToggleForkliftStats);

  struct StarRow {
    std::string name;
    const char* icon;
    // Says which handle of the view receives the grid of this row.
    Handle<Object> ForkliftStatsPanel::View::*grid;
  };
  const StarRow kRows[] = {{"Engine", "engine", &ForkliftStatsPanel::View::_engineStarsGrid},
                           {"Tires", "steering", &ForkliftStatsPanel::View::_tiresStarsGrid},
                           {"Hydraulics", "gauge", &ForkliftStatsPanel::View::_hydraulicsStarsGrid}};
  for (const auto& [name, icon, grid] : kRows) {
    Node row = AddRow(rows, name, Picture::Icon(icon, theme::kYellow), "Stats_" + name, 132);
    // The assignment inside the call fills the named handle and passes it on to the list, so both
    // refer to the same grid.
    stats.view._forklifStatsStarsContainers.push_back(stats.view.*grid = AddStarRow(row));
    // Takes the row below the title, where the stars are, so it starts hidden. It is appended once
    // per row, like the stars, so equal positions in the two lists belong together.
    Node help = kit::Text(row, "Stats_" + name + "_Help").Named("Help").FontSize(24).Tint(theme::kMuted);
    stats.view._forklifStatsHelpPopups.push_back(help.Fill(18, 56, 14, 8).Align(kLeft).Hidden());
  }
  Node help = kit::BareButton(rows, "Button_StatsHelp", {kRowWidth, theme::kTouch});
  kit::ButtonFace(help, "Face", "Stats_Help", "help-circle", theme::kCard).Fill(0, 4, 0, 10).FontSize(30);
  help.ClickSound().OnClick([&stats] { stats.ForkliftStatsHelpToggle(); });
}

void BuildOperatorStats(ShopMenu& shop, Node page) {
  OperatorStatsPanel::View& view = shop.operatorStats.view;
  // Mixes 35% white into the rarity's colour.
  const auto pale = [](Rarity rarity) { return Lerp(theme::kRarities[static_cast<int>(rarity)], kWhite, 0.35f); };
  // The value is white, despite the field's name.
  view._colorGreen = kWhite;
  view._colorRare = pale(Rarity::Rare);
  view._colorEpic = pale(Rarity::Epic);
  view._colorUnique = pale(Rarity::Unique);
  view._colorLocked = view._colorGrey = theme::kDisabled;
  Node rows = AddFrame(page, shop, shop.operatorStats.frame, "Operator", &ShopMenu::ToggleOperatorStats);

  Node bonus = AddRow(rows, "CashBonus", kit::art::Cash(), "Stats_CashBonus", 170);
  Node value = kit::Row(bonus, "Value", 0).At(kLeft, 18, -4);
  // One piece of the bonus. The pieces stand in the order of the calls and, with no gap between
  // them, read as one figure such as +15%; only the middle one is kept for updates.
  const auto figure = [&](const char* text) {
    return kit::Text(value, kit::Raw(text), theme::kHeading)
        .Tint(Lerp(theme::kGreen, kWhite, 0.2f))
        .Size(130, 60)
        .Snug();
  };
  figure("+");
  view._cashBonusStatValue = figure("");
  figure("%");
  view._upgradeOperatorPlusPerLevel = kit::Text(bonus, "", theme::kCaption)
                                          .FontSize(22)
                                          .Tint(theme::kMuted)
                                          .Size(160, 60)
                                          .At(kRight, -16, -4)
                                          .Align(kBottomRight);
  view._cashBonusStatProgressBar =
      kit::Bar(bonus, "Tier").Tint(theme::kCard).Size(kRowWidth - 32, 26).At(kBottom, 0, 16);

  // With the bonus row of 170 and a gap of 12, the rows end at 140 + 532 = 672 of the plate's 700.
  Node traits = AddRow(rows, "Traits", Picture::Icon("flash", theme::kYellow), "Stats_Traits", 350);
  // Pointers to the handles, so that the loop can assign both traits in the view itself.
  const std::pair<Handle<Label>*, Handle<Label>*> kTraits[] = {
      {&view._traitNameLabel_1, &view._traitDescriptionLabel_1},
      {&view._traitNameLabel_2, &view._traitDescriptionLabel_2}};
  // The first name starts at -66 and its description at -110, 44 lower.
  for (float y = -66; const auto& [name, description] : kTraits) {
    *name = kit::Text(traits, "", theme::kStrong).FontSize(32).Size(kRowWidth - 36, 44).At(kTop, 0, y).Align(kLeft);
    *description = kit::Text(traits, "")
                       .FontSize(25)
                       .Tint(theme::kMuted)
                       .Size(kRowWidth - 36, 92)
                       .At(kTop, 0, y - 44)
                       .Align(kTopLeft);
    // A name of 44, a description of 92 and 4 between traits. The second trait starts at -206 and
    // ends at -342, inside the row's 350; a third would not fit.
    y -= 140;
  }
}

}  // namespace hn
