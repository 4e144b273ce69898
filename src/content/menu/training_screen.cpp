/*
 * Builds the training screen and fills training.view with handles to its parts. Category tabs
 * stand on the left, each category's grid of lessons on the right, and one start bar serves them
 * all. No choice is kept here: a tap hands the tapped button to TrainingMenu, and the button's
 * name carries its number. The view's lists are filled in index order, so the tables and loops
 * here must keep one order of categories.
 */
#include <fmt/format.h>

#include "content/menu/pieces.h"

namespace hn {
namespace {

using namespace menu_kit;

constexpr float kTabWidth = 400;
constexpr float kRightWidth = kStage.x - kTabWidth - 40;
// Three lessons in a row need two gaps. Of the two gaps in the height, one parts the two rows and
// the other parts them from the start bar.
constexpr Vec2 kLessonSize{(kRightWidth - 2 * theme::kGap) / 3, (kStage.y - kStartBarHeight - 2 * theme::kGap) / 2};

struct Category {
  const char* key;
  const char* icon;
  Color color;
  std::array<const char*, kLessonsPerCategory> lessonIcons;
};

// The position is the category's number: it names the tab, sets where the numbers of its lessons
// begin, and must match the order of the lists in BuildTrainingScreen.
constexpr std::array<Category, kTrainingCategories> kCategories{{
    {"Training_Driving",
     "steering",
     Color::Hex(0x2A9D8F),
     {"arrow-up-bold", "subdirectory-arrow-right", "vector-polyline", "undo-variant", "road-variant",
      "flag-checkered"}},
    {"Training_Pallets",
     "pallet",
     Color::Hex(0xD9873A),
     {"forklift", "target", "arrow-up-bold-circle", "chevron-double-up", "truck", "flag-checkered"}},
    {"Training_Challenges",
     "trophy-variant",
     Color::Hex(0x805DD6),
     {"alphabetical", "sort-alphabetical", "timer", "clock-fast", "shield", "eye"}},
}};

void AddCategoryTab(Node column, TrainingMenu& training, int index) {
  const Category& category = kCategories[index];
  Node button = kit::BareButton(column, std::to_string(index), {kTabWidth, (kStage.y - 2 * theme::kGap) / 3});
  Node face = kit::Card(button, "Open");
  Node disc =
      kit::Surface(face, "Disc", category.color, {.radius = theme::kRound, .shade = 0.25f}).Size(128).At(kTop, 0, -22);
  kit::Icon(disc, category.icon, 84);
  Node name = kit::Text(face, category.key, theme::kHeading).FontSize(40).Size(0, 56).FillX(16, 16).At(kBottom, 0, 62);

  mainMenuButton& widget = MakeSelectable(button);
  widget._nameLabel = name;
  widget._selectedLabelColor = theme::kYellow;
  AddButtonProgress(face, widget).At(kBottom, 0, 22);
  button.OnClick([&training](Object& tapped) { training.SelectTrainingCategory(tapped); });
  training.view._trainingCategoryButtons.push_back(widget);
}

trainingLevelButton& AddLesson(Node grid, TrainingMenu& training, int categoryIndex, int index) {
  const Category& category = kCategories[categoryIndex];
  // Numbers run on across the categories. With six lessons to each, index 2 of category 1 gives 6
  // + 2 = 8, so the button is named "8" and its text key is Lesson8Name.
  const int number = categoryIndex * kLessonsPerCategory + index;
  Node button = kit::BareButton(grid, std::to_string(number), kLessonSize);
  // Used for both the plain locked card and the selected one, so that the two differ only by the
  // frame added below.
  const auto lockedLook = [&](const char* name) {
    Node look = kit::Card(button, name, theme::kPanel);
    kit::Icon(look, "lock", 120, theme::kDisabled).At(0, 44);
    return look;
  };

  auto& lesson = button->Add<trainingLevelButton>();
  // The other states are built hidden, so a new lesson looks locked until its state is changed.
  lesson._lockedState = lockedLook("Locked");
  Node open = kit::Card(button, "Open", category.color).Hidden();
  kit::Icon(kit::Surface(open, "Disc", kWhite.WithAlpha(0.16f), {.radius = theme::kRound}).Size(190).At(0, 44),
            category.lessonIcons[index], 124);
  lesson._unlockedState = open;
  Node selectedLocked = lockedLook("SelectedLocked").Hidden();
  kit::Highlight(selectedLocked, "Frame", theme::kDisabled);
  lesson._selectedLockedState = selectedLocked;
  lesson._selectedState = kit::Highlight(button, "Selected").Hidden();
  lesson._completedState = kit::Tick(button, "Passed", 72).At(kTopRight, -16, -16).Hidden();

  // This label counts from 1 within the category, so number 8 above reads 3. It and the name plate
  // hang on the button itself, not on a state card, and so stay in view whichever state is shown.
  kit::Text(button, kit::Raw(std::to_string(index + 1)), theme::kHeading).Size(70).At(kTopLeft, 10, -10).Alpha(0.6f);
  Node well = kit::Surface(button, "Well", theme::kInk.WithAlpha(0.65f), theme::kWellShape)
                  .Size(0, 76)
                  .FillX(12, 12)
                  .At(kBottom, 0, 20);
  lesson.buttonName = kit::Text(well, fmt::format("Lesson{}Name", number), theme::kStrong).Fill(14, 4, 14, 4);
  lesson._selectedLabelColor = theme::kYellow;
  button.OnClick([&training](Object& tapped) { training.SelectTrainingLevel(tapped); });
  return lesson;
}

}  // namespace

void BuildTrainingScreen(const MenuLayout& layout) {
  TrainingMenu& training = layout.menu.training;
  const Page page = AddPage(layout, "TrainingScreen", "TrainingLabel", "Button_BackToPlayScreen");
  layout.menu.context.screens.view._TrainingScreen = page.screen;

  Node tabs = kit::Column(page.stage, "Categories").At(kTopLeft);
  // Pointers, so that push_back reaches the view's own lists. The order is that of kCategories.
  const std::array lessons = {&training.view._trainingLevelButtons_Driving,
                              &training.view._trainingLevelButtons_Pallets,
                              &training.view._trainingLevelButtons_Challenges};
  for (int category = 0; category < kTrainingCategories; ++category) {
    AddCategoryTab(tabs, training, category);
    // The grids share one place and all start hidden, so no lessons show until a category's grid
    // is switched on.
    Node grid = kit::Tiles(page.stage, "Lessons", 3).At(kTopRight).FadeIn().Hidden();
    training.view._trainingCategoryGrids.push_back(grid);
    for (int index = 0; index < kLessonsPerCategory; ++index) {
      lessons[category]->push_back(AddLesson(grid, training, category, index));
    }
  }

  const StartBar bar = AddStartBar(page.stage, kRightWidth, [&training] { training.StartTrainingLevel(); });
  training.view._trainingLevelStartButton = bar.offer;
  training.view._startButtonDescriptionLabel = bar.description;
}

}  // namespace hn
