#pragma once

#include <array>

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
  struct LicensedModeButton {
    Handle<GameModeMenuButton> button;
    Handle<Label> _requiredLevelToUnlockLabel;
  };

  struct View {
    /// In the order of `LicensedMode`.
    std::array<LicensedModeButton, kLicensedModes.size()> modes;
    Handle<GridSlideIn> slideIn;
  } view;

  /// The lists whose totals the screen shows.
  struct Lists {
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
  bool IsOpen(LicensedMode mode) const;

private:
  GameModeMenuButton& ButtonOf(LicensedMode mode) const { return *view.modes[static_cast<int>(mode)].button; }

  MenuContext& _menu;
  Lists _lists;
};

}  // namespace hn
