#pragma once

#include <vector>

#include "menu/level_launcher.h"
#include "menu/lists/saved_progress.h"
#include "menu/menu_context.h"
#include "menu/rules/unlocks.h"
#include "menu/widgets/mode_buttons.h"

namespace hn {

/// Three categories of six lessons: driving, pallets and challenges.
class TrainingMenu {
public:
  using Lessons = std::vector<Handle<trainingLevelButton>>;

  struct View {
    /// Named "0" to "2".
    MenuButtons _trainingCategoryButtons;
    Objects _trainingCategoryGrids;
    /// Named "0" to "17", and in that order.
    Lessons _trainingLevelButtons_Driving;
    Lessons _trainingLevelButtons_Pallets;
    Lessons _trainingLevelButtons_Challenges;
    Handle<Object> _trainingLevelStartButton;
    Handle<Label> _startButtonDescriptionLabel;
    // On the play screen.
    Handle<ProgressBar> _trainingStarsProgressBar;
    Handle<Label> _trainingStarsCountLabel;
    Handle<Object> _trainingExclamation;
  } view;

  TrainingMenu(MenuContext& menu, LevelLauncher& launcher) : _menu(menu), _launcher(launcher) {}

  void TrainingScreen();
  void SelectTrainingCategoryDefault(int category);
  void SelectTrainingCategory(Object& button);
  /// A second tap starts the lesson.
  void SelectTrainingLevel(Object& button);
  void StartTrainingLevel();

  /// Shows and returns the number of passed lessons.
  int GetCurrentTotalTrainingStars() const;
  void PrepareTrainingScreen() const;

private:
  const Lessons& LessonsOf(int category) const;
  void SetupTrainingLevelLocks(int category) const;
  void DeselectAllTrainingCategoryButtons() const { DeselectAll(view._trainingCategoryButtons); }
  void DeselectAllTrainingButtons() const;

  MenuContext& _menu;
  LevelLauncher& _launcher;
  int _selectedTrainingLevel = -1;
};

}  // namespace hn
