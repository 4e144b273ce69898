#pragma once

#include "menu/level_launcher.h"
#include "menu/lists/saved_progress.h"
#include "menu/menu_context.h"

namespace hn {

/// One survival level a warehouse; each opens the next.
class SurvivalMenu {
public:
  struct View {
    /// Named "1" to "10".
    MenuButtons _survivalLevelsButtons;
    Handle<Object> _survivalLevelStartButton;
    Handle<Object> _survivalLevelStartButtonInfo;
    Handle<Label> chosenWarehouse;
    // On the play screen.
    Handle<ProgressBar> _survivalStarsProgressBar;
    Handle<Label> _survivalStarsCountLabel;
    Handle<Object> _survivalExclamation;
  } view;

  SurvivalMenu(MenuContext& menu, LevelLauncher& launcher) : _menu(menu), _launcher(launcher) {}

  /// From the mode's licence level on. Until then its screen does not open.
  bool IsOpen() const;
  void SurvivalScreen();
  void PrepareSurvivalScreen() const;
  /// A second tap starts the level.
  void SelectSurvivalLevel(Object& button);
  void StartSurvivalLevel();

  /// Shows and returns the total.
  int GetCurrentTotalSurvivalStars() const;

private:
  void UnlockSurvivalLevel(int index) const { view._survivalLevelsButtons[index]->SetOpen(true); }

  MenuContext& _menu;
  LevelLauncher& _launcher;
  int _selectedSurvivalLevel = -1;
};

}  // namespace hn
