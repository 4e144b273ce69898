/*
 * Builds the page where the player picks a game mode: a tall career card on the left and a grid of
 * eight smaller cards beside it. AddModeCard makes each grid card with an open and a locked look,
 * and its callers store the parts they need in the views of the menus. Click handlers capture
 * those menus by reference, so the menus must outlive the page. BuildPlayScreen has to run before
 * BuildSeasonScreens, which reads the season button and the timer label that AddSeasonCard stores.
 */
#include <fmt/format.h>

#include "content/menu/pieces.h"
#include "menu/widgets/picture_effects.h"

namespace hn {
namespace {

using namespace menu_kit;

constexpr float kCareerWidth = 540;
// Four cards and their gaps share the width beside the career card: 1840 - 540 leaves 1300, or 325
// for each card with its gap. The gap left over after three between the cards separates the grid
// from the career card. Two rows and one gap fill the height of 870.
constexpr Vec2 kCardSize{(kStage.x - kCareerWidth) / 4 - theme::kGap, (kStage.y - theme::kGap) / 2};
constexpr float kPictureHeight = 226;

struct ModeCard {
  Node button;
  Looks looks;
  GameModeMenuButton& mode;
  Node name;
  Node description;
  Node lockedText;
};

Node AddWindow(Node look) {
  return kit::Group(look, "Window").Size(0, kPictureHeight).FillX(kFrame, kFrame).At(kTop, 0, -kFrame);
}

Node AddName(Node look, const char* key) {
  // The picture ends 8 + 226 = 234 below the top edge and the name starts at 238, so a change to
  // kPictureHeight moves both.
  return kit::Text(look, key, theme::kHeading).FontSize(34).Size(0, 54).FillX(12, 12).At(kTop, 0, -kPictureHeight - 12);
}

// The bottom inset of 56 keeps the text above the progress bar, which reaches 28 + 22 = 50 from
// the bottom on cards that have one.
Node AddSmallPrint(Node look, kit::Words words) {
  return kit::Text(look, std::move(words), theme::kBody)
      .FontSize(24)
      .Tint(theme::kMuted)
      .Fill(14, kPictureHeight + 64, 14, 56)
      .Align(kTop);
}

// Gives both looks the same picture and name, since just one of them shows at a time; the locked
// copy is dimmed and has a padlock. The key of the small print is made from `name`: "Daily" needs
// a text under "Mode_Daily_Description".
ModeCard AddModeCard(Node grid, const std::string& name, const char* nameKey, const Picture& picture,
                     std::function<void()> open) {
  Node button = kit::BareButton(grid, "Button_" + name, kCardSize).OnClick(std::move(open));
  const Looks looks = AddLooks(button, theme::kCard);
  AddCover(AddWindow(looks.open), Thumbnail(picture));
  Node title = AddName(looks.open, nameKey);
  Node description = AddSmallPrint(looks.open, fmt::format("Mode_{}_Description", name));

  Node window = AddWindow(looks.locked);
  AddCover(window, Thumbnail(picture)).Tint({0.3f, 0.32f, 0.4f, 1});
  kit::Icon(window, "lock", 96);
  AddName(looks.locked, nameKey).Tint(theme::kMuted);
  Node lockedText =
      kit::Text(looks.locked, "", theme::kCaption).Tint(theme::kYellow).Fill(14, kPictureHeight + 70, 14, 28);

  auto& mode = button->Add<GameModeMenuButton>();
  mode._unlockedState = looks.open;
  mode._lockedState = looks.locked;
  mode.Lock();
  return {button, looks, mode, title, description, lockedText};
}

Node AddExclamation(const ModeCard& card) {
  Node badge = kit::Badge(card.looks.open, "Exclamation");
  card.mode._exclamation = badge;
  return badge;
}

void AddTotal(Node look, Handle<ProgressBar>& bar, Handle<Label>& percent, float height = 22) {
  // The right inset of 104 leaves room beside the bar for the percentage, which is 84 wide and a
  // child of the bar.
  Node total = kit::Bar(look, "Total", theme::kYellow).Size(0, height).FillX(20, 104).At(kBottom, 0, 28);
  bar = total;
  percent = kit::Text(total, "", theme::kCaption).Size(84, 40).On(kBottomRight, 50, height / 2);
}

void AddTotal(const ModeCard& card, Handle<ProgressBar>& bar, Handle<Label>& percent, Handle<Object>& exclamation) {
  exclamation = AddExclamation(card);
  AddTotal(card.looks.open, bar, percent);
  // The call above fills `bar`, so its owner can be taken only after it.
  card.mode._progressBarGo = bar->Owner();
}

Node AddCareerCard(Node stage, CareerMenu& career) {
  Node card = kit::CardButton(stage, "Button_Career", {kCareerWidth, kStage.y}).At(kTopLeft).FocusFirst();
  Node window = kit::Group(card, "Window").Fill(kFrame, kFrame, kFrame, 360);
  auto& slides = window->Add<SpecialEventScreenshotSwitcher>();
  slides._SwitchTime = 3;
  // The pictures lie on top of each other in one window, in warehouse order. ShowOnly then picks
  // index 0, so the card opens with warehouse 1.
  for (int warehouse = 1; warehouse <= kWarehouseCount; ++warehouse) {
    slides._Screenshots.push_back(AddCover(window, WarehousePicture(std::to_string(warehouse))).FadeIn());
  }
  ShowOnly(slides._Screenshots, 0);

  kit::Text(card, "CareerLabel", theme::kTitle).Size(0, 84).FillX(24, 24).At(kBottom, 0, 274);
  kit::Text(card, "Mode_Career_Description")
      .FontSize(28)
      .Tint(theme::kMuted)
      .Size(0, 70)
      .FillX(24, 24)
      .At(kBottom, 0, 208)
      .Align(kTop);
  kit::ButtonFace(card, "Face", "PlayLabel", "play", theme::kYellow).Size(0, 120).FillX(24, 24).At(kBottom, 0, 32);
  Node totalRow = kit::Group(card, "TotalRow").Size(0, 60).FillX(8, 8).At(kBottom, 0, 140);
  AddTotal(totalRow, career.view._starsProgressBar, career.view._starsProgressBarLabel, 26);
  career.view._careerExclamation = kit::Badge(card, "Exclamation");
  return card.OnClick([&career] { career.CareerScreen(); });
}

void AddSeasonCard(Node grid, SeasonMenu& season) {
  const ModeCard card = AddModeCard(grid, "Event", "SpecialEventLabel", WarehousePicture("winter"),
                                    [&season] { season.SpecialWarehouseScreen(); });
  card.lockedText.Get<Label>().SetKey("Mode_Event_Closed");
  season.view._specialWarehouseExclamation = AddExclamation(card);

  auto& look = card.button->Add<SeasonalWarehouseButton>();
  Node window = card.looks.open["Window"];
  // The winter picture from AddModeCard gives way to one hidden cover for each season, kept in the
  // order of kSeasonalWarehouses. The lookup by name comes before the loop puts more covers in the
  // same window.
  window["Picture"].Hidden();
  for (const SeasonalWarehouse& warehouse : kSeasonalWarehouses)
    look.seasons.push_back(AddCover(window, Thumbnail(WarehousePicture(warehouse.scene))).Hidden());
  kit::Tag(window, "SpecialEventLabel").At(kBottom, 0, 8)["Text"].Size(kCardSize.x - 60, 44);

  season.view._specialWarehouseButton = card.mode;
  season.view._seasonalWarehouseButton = look;
  season.view.nameOnButton = card.name;
  // The small print serves as the timer's label here, and the season's front page mirrors it
  // through Follow.
  season.view._specialWarehouseEndTimerLabel = card.description;
}

void AddTrainingCard(Node grid, TrainingMenu& training) {
  const ModeCard card = AddModeCard(grid, "Training", "TrainingLabel", ModePicture("training"),
                                    [&training] { training.TrainingScreen(); });
  card.mode.UnlockedAtStart = true;
  TrainingMenu::View& view = training.view;
  AddTotal(card, view._trainingStarsProgressBar, view._trainingStarsCountLabel, view._trainingExclamation);
}

// Buttons and locked texts go to the play menu's view, while the star totals and badges of rodeo
// and survival go to the views of those modes. Random and sandbox call the launcher straight from
// the card and have no total.
void AddLicensedCards(Node grid, mainMenuManager& menu) {
  PlayMenu::View& view = menu.play.view;

  const ModeCard rodeo =
      AddModeCard(grid, "Rodeo", "ForkliftRodeoGameMode", ModePicture("rodeo"), [&menu] { menu.rodeo.RodeoScreen(); });
  view._RodeoButton = rodeo.mode;
  view._requiredLevelToUnlockLabel = rodeo.lockedText;
  AddTotal(rodeo, menu.rodeo.view._rodeoStarsProgressBar, menu.rodeo.view._rodeoStarsCountLabel,
           menu.rodeo.view._rodeoExclamation);

  const ModeCard survival = AddModeCard(grid, "Survival", "SurvivalModeLabel", ModePicture("survival"),
                                        [&menu] { menu.survival.SurvivalScreen(); });
  view._SurvivalButton = survival.mode;
  view._requiredLevelToUnlockLabelSurvival = survival.lockedText;
  AddTotal(survival, menu.survival.view._survivalStarsProgressBar, menu.survival.view._survivalStarsCountLabel,
           menu.survival.view._survivalExclamation);

  const ModeCard random = AddModeCard(grid, "Random", "RandomDeliveryMode", ModePicture("random"),
                                      [&menu] { menu.launcher.RandomDeliveryStart(); });
  view._RandomButton = random.mode;
  view._requiredLevelToUnlockLabelRandom = random.lockedText;
  view._randomExclamation = AddExclamation(random);

  const ModeCard sandbox =
      AddModeCard(grid, "Sandbox", "SandboxLabel", ModePicture("sandbox"), [&menu] { menu.launcher.SandboxStart(); });
  view._SandboxButton = sandbox.mode;
  view._requiredLevelToUnlockLabelSandbox = sandbox.lockedText;
  view._sandboxExclamation = AddExclamation(sandbox);
}

}  // namespace

void BuildPlayScreen(const MenuLayout& layout) {
  mainMenuManager& menu = layout.menu;
  const Page page = AddPage(layout, "PlayScreen", "Menu_ChooseMode", "Button_BackToHome");
  menu.context.screens.view._PlayScreen = page.screen;
  Node career = AddCareerCard(page.stage, menu.career);
  // Tiles follow the order in which they are added, so the calls below decide the layout: eight
  // cards at four across make two rows.
  Node grid = kit::Tiles(page.stage, "Modes", 4).At(kTopRight);
  AddTrainingCard(grid, menu.training);
  AddSeasonCard(grid, menu.season);
  AddModeCard(grid, "Daily", "DailyDeliveryLabel", ModePicture("daily"), [&menu] {
    menu.launcher.DailyDeliveryStart();
  }).mode.UnlockedAtStart = true;
  AddLicensedCards(grid, menu);
  menu.play.view._TrialsButton =
      AddModeCard(grid, "Trials", "TrialsLabel", ModePicture("trials"), [&menu] { menu.play.TrialsScreen(); }).mode;

  // Not on the screen itself, so that leaving the screen cannot strand its cards half way.
  auto& slideIn = layout.pages->Add<GridSlideIn>();
  slideIn.grid = grid;
  slideIn.panel = page.stage;
  // The career card is not part of the grid, so the slide-in gets it separately.
  slideIn.firstExtraItem = career;
  menu.play.view.slideIn = slideIn;
}

}  // namespace hn
