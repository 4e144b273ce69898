#pragma once

#include <optional>

#include "menu/level_launcher.h"
#include "menu/lists/level_panel.h"
#include "menu/menu_context.h"
#include "menu/rules/seasons.h"
#include "menu/widgets/mode_buttons.h"
#include "menu/widgets/seasonal_warehouse_button.h"

namespace hn {

/// The warehouse of the running season: its front page and its twelve levels.
class SeasonMenu {
public:
  struct View {
    // On the play screen.
    Handle<GameModeMenuButton> _specialWarehouseButton;
    Handle<SeasonalWarehouseButton> _seasonalWarehouseButton;
    Handle<Label> nameOnButton;
    Handle<Label> _specialWarehouseEndTimerLabel;
    Handle<Object> _specialWarehouseExclamation;

    // The front page.
    Handle<Label> _specialWarehouseName;
    Handle<Label> _specialWarehouseEndTimerLabel2;
    Handle<Label> _treesLabel;  ///< The season's stars.
    Handle<Label> _specialEasyChallengesLabel;
    Handle<Label> _specialNormalChallengesLabel;
    Handle<Label> _specialHardChallengesLabel;

    // The list.
    Handle<Label> _specialWarehouseName2;

    /// Named "1" to "12".
    MenuButtons _specialLevelsButtons;
    /// On the first level, until it is finished.
    Handle<Object> _specialWinterExclamation;
  } view;
  LevelPanel panel;

  SeasonMenu(MenuContext& menu, LevelLauncher& launcher) : _menu(menu), _launcher(launcher) {}

  /// Opens the season's warehouse, which says that it closes on `end`.
  void SetSeasonalWarehouse(SeasonId season, std::chrono::local_days end);
  std::optional<SeasonId> CurrentSeason() const {
    return _specialWarehouseClickable ? std::optional(_currentSeason) : std::nullopt;
  }

  /// Neither opens out of season.
  void SpecialWarehouseScreen();
  void SpecialWarehouseShowLevels();

  /// A second tap starts the level.
  void SelectSpecialLevel(Object& button);
  void StartSpecialLevel();

  /// Everything that follows the player data or the language.
  void Refresh() const;

private:
  const SeasonalWarehouse& Warehouse() const { return kSeasonalWarehouses[_currentSeason]; }
  int LevelId(int number) const { return Warehouse().GetSpecialBase() + number; }
  void UpdateSpecialBars() const;
  void SetupSpecialLevelLocks() const;
  void UnlockSpecialLevel(int index) const { view._specialLevelsButtons[index]->SetOpen(true); }
  void SetupStarsForAllSpecialLevels() const;
  void DeselectAllSpecialLevels();

  MenuContext& _menu;
  LevelLauncher& _launcher;
  bool _specialWarehouseClickable = false;
  SeasonId _currentSeason = kEaster;
  std::chrono::local_days _end;
  int _selectedSpecialLevel = -1;
};

}  // namespace hn
