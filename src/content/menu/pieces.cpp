/*
 * Shared pieces for the menu's screens: pages, pictures and colours, and the parts of selectable
 * buttons. `AddPage` makes a hidden screen with a header and a stage of fixed size, and screens
 * place their content on that stage without regard to the real screen's shape. The button helpers
 * fill in a `mainMenuButton`, which `MakeSelectable` must add first. Colours, names and icons of a
 * difficulty all follow from its enum value.
 */
#include "content/menu/pieces.h"

#include <fmt/format.h>

#include <array>

#include "engine/ui/placement.h"

namespace hn::menu_kit {

namespace {

/// A screen that keeps its full height may be narrower than the stage, as on a tablet of 3:2; the stage then
/// shrinks to fit, touches and all.
class FitStageInBody : public Component {
public:
  // Takes the tightest of both ratios and 1, so the stage shrinks but never grows. A room with 0.9
  // of the stage's width and its full height gives 0.9 on both axes. Running each frame, it
  // follows a change of size, and it sets the scale just when that differs.
  void OnLateUpdate() override {
    const Vec2 room = SizeOf(*Owner().Parent());
    const float scale = std::min({1.f, room.x / kStage.x, room.y / kStage.y});
    if (Owner().LocalScale().x != scale) Owner().SetLocalScale(Vec3(scale, scale, 1));
  }
};

}  // namespace

Page AddPage(const MenuLayout& layout, std::string name, kit::Words title, std::string backButtonName) {
  Node screen = kit::Screen(layout.pages, std::move(name)).Hidden();
  const kit::HeaderParts header = kit::Header(screen, std::move(title), std::move(backButtonName));
  // Captures the controller and not `layout`, which is a local of the scene's builder and is gone
  // by the time of a click.
  header.back.OnClick([&menu = layout.menu](Object& button) { menu.navigation.Back(button); });
  return {screen, header.root, AddStage(screen)};
}

Node AddStage(Node screen) {
  Node stage = kit::Group(kit::Body(screen), "Stage").Size(kStage.x, kStage.y);
  stage->Add<FitStageInBody>();
  return stage;
}

Node AddWash(const Page& page, Color color) {
  Node wash = kit::Surface(page.screen, "Wash", color.WithAlpha(0.35f));
  wash.Get<Sprite>().gradient = color.WithAlpha(0);
  // Second among the children, so the wash lies over the first one and behind the rest. It fades
  // from 35% of the colour to nothing.
  wash->SetSiblingIndex(1);
  return wash;
}

Node AddHeaderChip(const Page& page, Picture picture) {
  return kit::Chip(page.header, "Total", std::move(picture)).At(kTopRight, -theme::kMargin, -46);
}

Picture WarehousePicture(std::string_view warehouse) {
  return Picture::File(fmt::format("art/warehouses/{}.png", warehouse));
}

// Warehouses count from 1: number 3 takes index 2, 0xD9873A. `at` throws for a number outside the
// table, 0 included.
Color WarehouseColor(int warehouse) {
  constexpr std::array<std::uint32_t, kWarehouseCount> kColors = {0x3181D6, 0x35A366, 0xD9873A, 0x3BA6DB, 0xB0662F,
                                                                  0xD1463F, 0x805DD6, 0x66AB3D, 0x2A94A8, 0x5563B8};
  return Color::Hex(kColors.at(warehouse - 1));
}

Picture ModePicture(std::string_view mode) { return Picture::File(fmt::format("art/menu/{}.png", mode)); }

Picture Thumbnail(Picture picture) {
  // Puts ".small" before the extension: "art/menu/rodeo.png" becomes "art/menu/rodeo.small.png".
  // The picture must have a file name with a dot, as `insert` throws when `rfind` finds none.
  picture.file.insert(picture.file.rfind('.'), ".small");
  return picture;
}

Node AddCover(Node parent, Picture picture) {
  return kit::Image(parent, "Picture", std::move(picture), Sprite::Fit::kCover).Radius(theme::kCardShape.radius - 6);
}

// Both looks exist from the start, with the locked one showing. Whoever opens the button has to
// swap the two.
Looks AddLooks(Node button, Color openColor) {
  return {kit::Card(button, "Open", openColor).Hidden(), kit::Card(button, "Locked", theme::kPanel)};
}

mainMenuButton& MakeSelectable(Node button) {
  auto& widget = button->Add<mainMenuButton>();
  widget._selectedBg = kit::Highlight(button, "Selected").Hidden();
  return widget;
}

Node AddButtonStars(Node parent, mainMenuButton& button, float size, Picture gold) {
  Node stars = kit::Stars(parent, size, 0, 3, true);
  // Relies on the stars being the first three children of the row. The small and big pictures are
  // the same here, so a change of size doesn't change the art.
  for (int i = 0; i < 3; ++i) button._stars[i] = Node(stars->Child(i));
  button._smallGoldStar = button._bigGoldStar = std::move(gold);
  button._smallGreyStar = button._bigGreyStar = kit::art::GreyStar();
  return stars;
}

Node AddButtonProgress(Node parent, mainMenuButton& button) {
  Node row = kit::Group(parent, "Progress").Size(0, 36).FillX(20, 16);
  // Leaves 92 free at the right for the percentage, which is 84 wide, and so a gap of 8.
  button._buttonProgressBar = kit::Bar(row, "Bar").Size(0, 22).FillX(0, 92);
  button._buttonProgress =
      kit::Text(row, kit::Raw("0%"), theme::kCaption).Size(84, 36).At(kTopRight).Align(kBottomRight);
  return row;
}

// Indexed by the enum's value, in the order Normal, Hard, Easy, Zen and not by how hard they are.
// `DifficultyName` uses the same order, so a change to the enum has to be made in both tables; the
// index isn't checked.
Color DifficultyColor(Difficulty difficulty) {
  return std::array{theme::kBlue, theme::kRed, theme::kGreen, theme::kPurple}[static_cast<int>(difficulty)];
}

std::string DifficultyName(Difficulty difficulty) {
  return std::array{"Normal", "Hard", "Easy", "Zen"}[static_cast<int>(difficulty)];
}

std::string DifficultyDescriptionKey(Difficulty difficulty) {
  return fmt::format("Difficulty_{}_Description", DifficultyName(difficulty));
}

Picture ChallengeIcon(Difficulty difficulty, const std::string& icon) {
  return Picture::Icon(icon, Lerp(DifficultyColor(difficulty), kWhite, 0.15f));
}

Totals AddTotals(Node parent, Vec2 wellSize, int columns) {
  Node root = kit::Tiles(parent, "Totals", columns, 16);
  const auto add = [&](const char* key, Picture picture) -> Totals::Total {
    Node well = kit::Well(root, key).Size(wellSize.x, wellSize.y);
    // Centres the icon of 76 in the well's height: for a well of 120, 38 - 60 = -22 leaves 22
    // above and 22 below.
    Node icon = kit::Image(well, "Icon", std::move(picture)).Size(76).At(kTopLeft, 20, 38 - wellSize.y / 2);
    kit::Text(well, key, theme::kCaption).Tint(theme::kMuted).Align(kTopLeft).Size(0, 36).FillX(114, 12).At(0, 26);
    return {icon, kit::Text(well, "", theme::kHeading).Align(kTopLeft).Size(0, 56).FillX(114, 12).At(0, -18)};
  };
  // The braces run the calls from left to right, which sets the order of the tiles: stars, easy,
  // normal, hard.
  return {root, add("Menu_Stars", kit::art::GoldStar()), add("EasyLabel", ChallengeIcon(Difficulty::Easy)),
          add("NormalLabel", ChallengeIcon(Difficulty::Normal)), add("HardLabel", ChallengeIcon(Difficulty::Hard))};
}

Node AddLockedNote(Node parent, Vec2 size) {
  Node note = kit::Well(parent, "LockedNote").Size(size.x, size.y).Hidden();
  kit::Icon(note, "lock", 56, theme::kRed).At(kLeft, 24, 0);
  kit::Text(note, "Menu_LevelLocked", theme::kCaption).Fill(96, 8, 16, 8);
  return note;
}

StartBar AddStartBar(Node stage, float width, std::function<void()> start) {
  Node root = kit::Well(stage, "StartBar").Size(width, kStartBarHeight).At(kBottomRight);
  kit::Text(root, "Menu_ChooseLevel", theme::kStrong).Tint(theme::kMuted).Fill(16);
  // Added after the prompt, so it covers "Menu_ChooseLevel" once shown. The description stops 520
  // from the right, and the button takes 16 + 460 = 476 of that, leaving 44 between them.
  Node offer = kit::Well(root, "Offer").Hidden();
  Node description = kit::Text(offer, "", theme::kHeading).Fill(40, 16, 520, 16).Align(kLeft);
  kit::MainButton(offer, "Button_Start", "StartLabel", "play")
      .Size(460, 120)
      .At(kBottomRight, -16, 15)
      .PopIn()
      .OnClick(std::move(start));
  return {root, offer, description};
}

}  // namespace hn::menu_kit
