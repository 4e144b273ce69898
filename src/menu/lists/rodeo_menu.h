#pragma once

#include "menu/level_launcher.h"
#include "menu/lists/saved_progress.h"
#include "menu/menu_context.h"
#include "menu/widgets/mode_buttons.h"

namespace hn {

/// The eight rodeo tasks, which open one a licence level.
class RodeoMenu {
public:
  struct View {
    /// Named "1" to "8".
    std::vector<Handle<GameModeMenuButton>> _rodeoLevelsButtons;
    MenuButtons _rodeoLevelsButtonsSelectible;
    std::vector<Handle<Label>> _requiredLevelToUnlockLabels;
    // On the play screen.
    Handle<ProgressBar> _rodeoStarsProgressBar;
    Handle<Label> _rodeoStarsCountLabel;
    Handle<Object> _rodeoExclamation;
  } view;

  RodeoMenu(MenuContext& menu, LevelLauncher& launcher) : _menu(menu), _launcher(launcher) {}

  void RodeoScreen();
  void PrepareRodeoScreen() const;
  /// Starts the level at once.
  void SelectRodeoLevel(Object& button);
  void StartRodeoLevel();

  /// Shows and returns the total.
  int GetCurrentTotalRodeoStars() const;

private:
  MenuContext& _menu;
  LevelLauncher& _launcher;
  int _selectedRodeoLevel = -1;
};

}  // namespace hn
