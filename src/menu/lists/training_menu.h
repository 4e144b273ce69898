#pragma once

#include <array>

#include "menu/level_launcher.h"
#include "menu/lists/saved_progress.h"
#include "menu/menu_context.h"
#include "menu/rules/unlocks.h"
#include "menu/widgets/mode_buttons.h"

namespace hn {

/// Three categories of six lessons: driving, pallets and challenges.
class TrainingMenu {
public:
  struct View {
    /// Named "0" to "2".
    MenuButtons _trainingCategoryButtons;
    Objects _trainingCategoryGrids;
    /// Named "0" to "17", and in that order.
    std::vector<Handle<trainingLevelButton>> _trainingLevelButtons;
    Handle<Object> _trainingLevelStartButton;
    Handle<Label> _startButtonDescriptionLabel;
    ModeTotal total;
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
  void SetupTrainingLevelLocks(int category) const;
  void DeselectAllTrainingButtons() const;

  MenuContext& _menu;
  LevelLauncher& _launcher;
  int _selectedTrainingLevel = -1;
};

}  // namespace hn
