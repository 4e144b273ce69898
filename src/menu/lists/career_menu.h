#pragma once

#include "engine/ui/scroll_view.h"
#include "menu/level_launcher.h"
#include "menu/lists/level_panel.h"
#include "menu/menu_context.h"

namespace hn {

/// The ten warehouses and their lists of levels. Warehouses are counted from 0 here.
class CareerMenu {
public:
  struct View {
    /// Named "0" to "9".
    MenuButtons _warehouseButtons;
    Handle<ScrollView> warehouseList;
    Objects _warehouseImages;
    Handle<Label> warehouseName;
    Handle<Object> warehouseTotals;
    Handle<Label> _warehouseStarsLabel;
    Handle<Label> _warehouseEasyChallengesLabel;
    Handle<Label> _warehouseNormalChallengesLabel;
    Handle<Label> _warehouseHardChallengesLabel;
    Handle<Label> _warehouseStartToUnlock;
    Handle<Object> _warehouseNextButton;

    /// Named WAREHOUSE_POSITION_ID: "1_9_251".
    MenuButtons _levelsButtons;

    Handle<Label> _careerStarsCountLabel;

    // On the play screen.
    Handle<ProgressBar> _starsProgressBar;
    Handle<Label> _starsProgressBarLabel;
    Handle<Object> _careerExclamation;
  } view;
  LevelPanel panel;

  CareerMenu(MenuContext& menu, LevelLauncher& launcher) : _menu(menu), _launcher(launcher) {}

  void CareerScreen();
  /// Totals, locks and stars, from the player data.
  void SetupCarrerScreen();

  /// A second tap opens the warehouse, or starts the level.
  void SelectWarehouse(Object& button);
  void SelectLevel(Object& button);

  void WarehouseScreen();
  void SelectWarehouseAndOpen(int warehouse);
  void StartLevel();

  /// Also shows it, as a share of all the stars there are.
  int GetCurrentTotalStars();
  bool IsWarehouseOpen(int warehouse) const;

private:
  void SelectWarehouseDefault() { ShowWarehouse(0); }
  void ShowWarehouse(int warehouse);
  void SetupStarsForWarehouse(int warehouse);
  void ShowWarehouseStars() const { Show(view.warehouseTotals); }
  void HideWarehouseStars() const { Hide(view.warehouseTotals); }
  void SetupWarehouseLocks();
  void UnlockWarehouse(int index) const { view._warehouseButtons[index]->SetOpen(true); }
  void SetupLevelLocks();
  void UnlockLevel(int index) const { view._levelsButtons[index]->SetOpen(true); }
  void SetupStarsForAllLevels();
  void DeselectAllWarehouses() const;
  void DeselectAllLevels();

  MenuContext& _menu;
  LevelLauncher& _launcher;
  int _selectedWarehouse = -1;
  int _selectedLevel = -1;
  int _selectedResourcesLevel = -1;
  int _selectedResourcesScene = -1;
};

/// The stars of the whole career.
int CareerStars();

/// The text key of a warehouse's name; `warehouse` counts from 0.
std::string WarehouseNameKey(int warehouse);

}  // namespace hn
