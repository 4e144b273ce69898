/*
 * Declares the screen where a game mode is chosen: buttons, locks and requirement labels in a
 * view, and references to the five lists whose totals it shows. PlayMenu copies the Lists struct
 * but not the menus behind it, so the context and all five must outlive it.
 */
#pragma once

#include "menu/lists/career_menu.h"
#include "menu/lists/rodeo_menu.h"
#include "menu/lists/season_menu.h"
#include "menu/lists/survival_menu.h"
#include "menu/lists/training_menu.h"
#include "menu/widgets/grid_slide_in.h"

namespace hn {

/// The choice of game mode.
class PlayMenu {
public:
  struct View {
    Handle<GameModeMenuButton> _RodeoButton;
    Handle<GameModeMenuButton> _SurvivalButton;
    Handle<GameModeMenuButton> _RandomButton;
    Handle<GameModeMenuButton> _SandboxButton;
    Handle<GameModeMenuButton> _TrialsButton;

    Handle<Label> _requiredLevelToUnlockLabel;  ///< The rodeo's.
    Handle<Label> _requiredLevelToUnlockLabelSurvival;
    Handle<Label> _requiredLevelToUnlockLabelRandom;
    Handle<Label> _requiredLevelToUnlockLabelSandbox;

    Handle<Object> _randomExclamation;
    Handle<Object> _sandboxExclamation;
    Handle<GridSlideIn> slideIn;
  } view;

  /// The lists whose totals the screen shows.
  struct Lists {
    // These are references, so a Lists can only be put together from menus that already have their
    // place in memory.
    CareerMenu& career;
    TrainingMenu& training;
    RodeoMenu& rodeo;
    SurvivalMenu& survival;
    SeasonMenu& season;
  };

  PlayMenu(MenuContext& menu, Lists lists) : _menu(menu), _lists(lists) {}

  void PlayScreen();
  void TrialsScreen();

  /// The totals and the locks, from the player data.
  void Refresh();
  // Also asked from outside this screen: mainMenuManager::GetOpenModes uses it for the rodeo and
  // the random delivery.
  bool IsOpen(LicensedMode mode) const;

private:
  void ShowLock(LicensedMode mode, GameModeMenuButton& button, Label& requirement) const;

  MenuContext& _menu;
  Lists _lists;
};

}  // namespace hn
