/*
 * Builds the parts of a page for choosing a level: a grid of buttons on the left, and a picture
 * above a panel of details on the right. Grid and buttons both derive their columns from `count`,
 * so a page must pass the same number to `AddLevelGrid` and to each `AddLevelButton`.
 * `AddLevelPanel` stores its parts in `LevelPanel::View` and ties its buttons to the settings, the
 * panel and the caller's `start`.
 */
#include "content/menu/level_list.h"

#include "menu/widgets/mode_buttons.h"

namespace hn::menu_kit {
namespace {

constexpr float kSideWidth = 560;
constexpr float kPictureHeight = 280;
// What the side column leaves of the stage, less a gap of 32 between the two.
constexpr float kGridWidth = kStage.x - kSideWidth - 32;
constexpr float kPadding = 24;
constexpr float kInnerWidth = kSideWidth - 2 * kPadding;

// Buttons are a third of the stage high, so the columns are chosen for three rows: 4 x 3 holds 12
// levels, and from 13 on 5 x 3 holds up to 15.
int ColumnsFor(int count) { return count > 12 ? 5 : 4; }

// Three equal cells with no gap, 512 / 3 or about 170 wide each. The pictures for open and locked
// challenges are stored in the view beside the icons they can be put on.
void AddChallenges(Node well, LevelPanel::View& view) {
  Node row = kit::Row(well, "Challenges", 0);
  view._challengesGridBase = row;
  const auto addGroup = [&](Handle<Sprite>& icon, Handle<Label>& count) {
    Node cell = kit::Group(row, "Group").Size(kInnerWidth / 3, 130);
    icon = kit::Image(cell, "Icon").Size(68).At(0, 26);
    count = kit::Text(cell, "", theme::kStrong).Size(150, 50).At(0, -36);
  };
  addGroup(view._easyChallengesIcon, view._levelsEasyChallengesLabel);
  addGroup(view._normalChallengesIcon, view._levelsNormalChallengesLabel);
  addGroup(view._hardChallengesIcon, view._levelsHardChallengesLabel);
  view._easyChalSpr = ChallengeIcon(Difficulty::Easy);
  view._normalChalSpr = ChallengeIcon(Difficulty::Normal);
  view._hardChalSpr = ChallengeIcon(Difficulty::Hard);
  view._lockedChalSpr = Picture::Icon("lock");
}

// The four texts fill the same space, one over another, so just one of them should be active at a
// time. Their shared base starts hidden.
void AddDescriptions(Node well, LevelPanel::View& view) {
  Node base = kit::Group(well, "Description").Hidden();
  view._difficultyDescriptionBase = base;
  const auto add = [&](Difficulty difficulty, Handle<Object>& description, Color& nameColor) {
    description = kit::Text(base, DifficultyDescriptionKey(difficulty), theme::kCaption).Fill(16);
    nameColor = Lerp(DifficultyColor(difficulty), kWhite, 0.25f);
  };
  add(Difficulty::Zen, view._zenDescription, view._zenColor);
  add(Difficulty::Easy, view._easyDescription, view._easyColor);
  add(Difficulty::Normal, view._normalDescription, view._normalColor);
  add(Difficulty::Hard, view._hardDescription, view._hardColor);
}

// The lambdas keep references to `settings` and `panel`, so both must live as long as the buttons.
// The middle button's 24 is two gaps of 12 and has to match the spacing of the row that
// `AddLevelPanel` passes in.
void AddDifficulty(Node row, SettingsMenu& settings, LevelPanel& panel) {
  kit::IconButton(row, "Difficulty_Left", "chevron-left").OnClick([&settings] { settings.ToggleDifficultyLeft(); });
  Node middle = kit::CardButton(row, "Button_DifficultyInfo", {kInnerWidth - 2 * theme::kTouch - 24, theme::kTouch},
                                theme::kWell);
  middle.OnClick([&panel] { panel.ToggleDifficultyDescription(); });
  panel.view._currentDifficultyLabelInLevels =
      kit::Text(middle, "", theme::kButtonText).FontSize(36).Fill(16, 8, 56, 16);
  kit::Icon(middle, "information-outline", 40, theme::kMuted).At(kTopRight, -16, -31);
  kit::IconButton(row, "Difficulty_Right", "chevron-right").OnClick([&settings] { settings.ToggleDifficultyRight(); });
}

}  // namespace

Node AddLevelGrid(const Page& page, int count) {
  return kit::Tiles(page.stage, "Levels", ColumnsFor(count)).Align(kCentre).At(kTopLeft);
}

Node AddLevelButton(Node grid, std::string name, Color color, int count) {
  const auto columns = static_cast<float>(ColumnsFor(count));
  // Takes the gaps out before dividing: four columns have three gaps between them, and three rows
  // have two.
  const Vec2 size{(kGridWidth - (columns - 1) * theme::kGap) / columns, (kStage.y - 2 * theme::kGap) / 3};
  Node button = kit::BareButton(grid, name, size);
  const Looks looks = AddLooks(button, color);
  // The number belongs to the open look and disappears with it; the well below is a child of the
  // button and stays in both looks.
  Node number = kit::Text(looks.open, kit::Raw(name), theme::kHuge).Size(size.x - 24, 140).At(kTop, 0, -14);
  kit::Icon(looks.locked, "lock", 96, theme::kDisabled).At(kTop, 0, -36);
  Node well = kit::Surface(button, "Well", theme::kInk.WithAlpha(0.4f), theme::kWellShape)
                  .Size(0, 96)
                  .FillX(12, 12)
                  .At(kBottom, 0, 20);

  mainMenuButton& widget = MakeSelectable(button);
  widget._thisIsLevelButton = true;
  widget._nameLabel = number;
  widget._selectedLabelColor = theme::kYellow;
  widget.seasonalSpritesToColorize = {looks.open};
  widget._fullyCompletedIcon = kit::Tick(button, "Completed").On(kTopRight, -18, -18).Hidden();
  AddButtonStars(well, widget, 56).At(0, 4);
  return button;
}

// Works on a button from `AddLevelButton`, as it finds the lock by the names "Locked" and "Icon".
// The lock shrinks from 96 to 80 and moves up, ending 22 + 80 = 102 below the top, which leaves
// room for the name at 108.
void NameWhenLocked(Node button) {
  Node locked = button["Locked"];
  locked["Icon"].Size(80).At(kTop, 0, -22);
  Node name = kit::Text(locked, kit::Raw(""), theme::kCaption).Tint(theme::kDisabled);
  name.Size(button.Get<Widget>().size.x - 24, 40).At(kTop, 0, -108)->Add<LevelNameScript>();
}

// Gives the window inside the card, not the card, so that what the caller adds stays within the
// frame. The lower margin is twice the others.
Node AddLevelListPicture(Node stage) {
  return kit::Group(kit::Card(stage, "Warehouse").Size(kSideWidth, kPictureHeight).At(kTopRight), "Window")
      .Fill(kFrame, kFrame, kFrame, 2 * kFrame);
}

void AddLevelPanel(Node stage, mainMenuManager& menu, LevelPanel& panel, std::function<void()> start) {
  LevelPanel::View& view = panel.view;
  Node plate =
      kit::Plate(stage, "LevelPanel").Size(kSideWidth, kStage.y - kPictureHeight - theme::kGap).At(kBottomRight);
  view.title = kit::Text(plate, "", theme::kHeading).Size(kInnerWidth, 64).At(kTop, 0, -18);
  // The well runs from 94 to 94 + 160 = 254 below the plate's top, and the difficulty row starts
  // 20 lower, at 274. The leaf, the challenges and the descriptions share this one well.
  Node well = kit::Well(plate, "Well").Size(kInnerWidth, 160).At(kTop, 0, -94);
  view.noChallenges = kit::Icon(well, "leaf", 96, DifficultyColor(Difficulty::Zen));
  AddChallenges(well, view);
  AddDescriptions(well, view);
  AddDifficulty(kit::Row(plate, "Difficulty", 12).At(kTop, 0, -274), menu.settings, panel);

  // Hint, start button and locked note take the same place. The last two start hidden, so the
  // panel opens with the hint.
  Node action = kit::Group(plate, "Action").Size(kInnerWidth, 130).At(kBottom, 0, 30);
  view.hint = kit::Text(action, "Menu_ChooseLevel", theme::kStrong).Tint(theme::kMuted).Fill(8);
  view._levelsStartButton =
      kit::MainButton(action, "Button_Start", "StartLabel", "play").Fill().PopIn().OnClick(std::move(start)).Hidden();
  view._infoLevelLocked = AddLockedNote(action, {kInnerWidth, 130});
}

}  // namespace hn::menu_kit
