/*
 * Shows the training lessons in three categories and starts one on a second tap. Lessons are
 * numbered through all categories from 0, and that number is the button's name, the position in
 * the lists and the offset of the saved record. Locks and percentages are worked out anew whenever
 * the screen is prepared, while choosing a category only changes what is visible and selected.
 */
#include "menu/lists/training_menu.h"

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace hn {
namespace {

constexpr int kLessons = kTrainingCategories * kLessonsPerCategory;

// The record's stars hold the state of a lesson here, and 2 means passed. Unlike in the other
// lists, ids start at the base itself.
int ProgressOfLesson(int lesson) { return RecordOf(kTrainingIdBase + lesson).stars; }

}  // namespace

void TrainingMenu::TrainingScreen() {
  log::Warn("Entering Screen - Training");
  PlayMenuClick();
  PrepareTrainingScreen();
  // The variant without a click is called, as the sound has already been played above.
  SelectTrainingCategoryDefault(0);
  _menu.screens.Open(_menu.screens.view._TrainingScreen);
}

void TrainingMenu::PrepareTrainingScreen() const {
  for (int category = 0; category < kTrainingCategories; ++category) SetupTrainingLevelLocks(category);
}

const TrainingMenu::Lessons& TrainingMenu::LessonsOf(int category) const {
  // Any category other than 0 and 1 ends up with the challenges.
  if (category == 0) return view._trainingLevelButtons_Driving;
  return category == 1 ? view._trainingLevelButtons_Pallets : view._trainingLevelButtons_Challenges;
}

void TrainingMenu::SetupTrainingLevelLocks(int category) const {
  int passed = 0;
  for (int index = 0; index < kLessonsPerCategory; ++index) {
    // Category 1, index 2 gives 1 * 6 + 2 = 8, the lesson on the button named "8".
    const int lesson = category * kLessonsPerCategory + index;
    trainingLevelButton& button = *LessonsOf(category)[index];
    switch (LessonStateOf(category, index, ProgressOfLesson(lesson))) {
      case LessonState::Locked: button.Lock(); break;
      case LessonState::Open: button.Unlock(); break;
      case LessonState::Passed:
        button.Complete();
        ++passed;
        break;
    }
  }
  // Only passed lessons count: three of six show 50 percent, however many others are open.
  view._trainingCategoryButtons[category]->UpdateButtonProgress(WholePercent(passed, kLessonsPerCategory));
}

void TrainingMenu::SelectTrainingCategoryDefault(int category) {
  _selectedTrainingLevel = -1;
  DeselectAllTrainingCategoryButtons();
  // Checked access, so a category out of range throws here, before the unchecked uses below.
  view._trainingCategoryButtons.at(category)->Select();
  // A closed category is highlighted, but the grid shown before stays. The lesson selection is
  // already cleared, so the next tap on a lesson selects it and cannot start it.
  if (!view._trainingCategoryButtons[category]->IsOpen()) return;
  Hide(view._trainingLevelStartButton);
  DeselectAllTrainingButtons();
  ShowOnly(view._trainingCategoryGrids, category);
}

void TrainingMenu::SelectTrainingCategory(Object& button) {
  PlayMenuClick();
  SelectTrainingCategoryDefault(NumberInName(button));
}

void TrainingMenu::SelectTrainingLevel(Object& button) {
  PlayMenuClick();
  // A button whose name is no number, or which has no lesson widget, is ignored apart from the
  // click.
  const std::optional<int> lesson = ParseInt(button.Name());
  trainingLevelButton* widget = button.Get<trainingLevelButton>();
  if (!lesson || !widget) return;

  // Whether the lesson is open is read from child 1 of the button object, so the order of its
  // children in the scene matters.
  const bool open = button.Child(1).IsActive();
  if (open && *lesson == _selectedTrainingLevel) return StartTrainingLevel();

  DeselectAllTrainingButtons();
  _selectedTrainingLevel = *lesson;
  widget->Select();
  SetShown(view._trainingLevelStartButton, open);
  // For a closed lesson the old text stays, behind a start button that is hidden.
  if (open) view._startButtonDescriptionLabel->SetText(widget->buttonName->Text());
}

void TrainingMenu::StartTrainingLevel() {
  _launcher.Start({"training", _selectedTrainingLevel, kTrainingIdBase + _selectedTrainingLevel});
}

void TrainingMenu::DeselectAllTrainingButtons() const {
  for (int category = 0; category < kTrainingCategories; ++category) {
    for (const auto& button : LessonsOf(category)) button->Deselect();
  }
}

int TrainingMenu::GetCurrentTotalTrainingStars() const {
  int passed = 0;
  // Adds 1 for each passed lesson. Any other stored value adds nothing, so a total of 9 out of 18
  // means nine lessons passed.
  for (int lesson = 0; lesson < kLessons; ++lesson) passed += ProgressOfLesson(lesson) == 2;
  ShowModeTotal(passed, kLessons, *view._trainingStarsProgressBar, *view._trainingStarsCountLabel,
                *view._trainingExclamation);
  return passed;
}

}  // namespace hn
