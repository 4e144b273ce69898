/*
 * Fills the warehouse list and the lists of levels, and handles the taps on both. Identity comes
 * from the buttons' names, while locks and stars are read from the menu options and the player's
 * records. The selected warehouse and level are remembered between taps, which is how a second tap
 * on the same button is told from a first. Opening a warehouse forgets the selected level, so the
 * next tap there only selects.
 */
#include "menu/lists/career_menu.h"

#include <fmt/format.h>

#include "engine/core/text.h"
#include "player/player_data_manager.h"

namespace hn {
namespace {

constexpr Color kLockedPictureTint{0, 0, 0, 0.2f};

LevelRef LevelOf(const Object& button) {
  std::vector<std::string> parts = NameParts(button);
  // Pads a short name so that all three reads stay in range; a part that is no number becomes 0.
  // "1_9_251" gives scene 1, position 9 and level 251.
  parts.resize(3);
  const auto number = [&](int part) { return ParseInt(parts[part]).value_or(0); };
  return {.SceneId = number(0), .ResourcesLevelId = number(1), .LevelId = number(2)};
}

}  // namespace

// The career's ids lie in two separate ranges; those from 43 to 200 are left out of the sum.
int CareerStars() { return StarsOfLevels(1, 42) + StarsOfLevels(201, kLevelIdCount - 1); }

std::string WarehouseNameKey(int warehouse) { return fmt::format("Warehouse{}Label", warehouse + 1); }

void CareerMenu::CareerScreen() {
  PlayMenuClick();
  SetupCarrerScreen();
  SelectWarehouseDefault();
  view.warehouseList->ResetPosition();
  _menu.screens.Open(_menu.screens.view._CareerScreen);
}

void CareerMenu::SetupCarrerScreen() {
  // Each pass overwrites the same four total labels, and only the button's progress is kept per
  // warehouse. The selected warehouse is therefore written once more at the end.
  for (int warehouse = 0; warehouse < kWarehouseCount; ++warehouse) SetupStarsForWarehouse(warehouse);
  SetupWarehouseLocks();
  SetupLevelLocks();
  SetupStarsForAllLevels();
  // A cloud download may arrive while a warehouse is on show.
  if (_selectedWarehouse >= 0) SetupStarsForWarehouse(_selectedWarehouse);
}

void CareerMenu::SetupStarsForWarehouse(int warehouse) {
  // WarehouseLevels counts warehouses from 1, this class from 0.
  const auto levels = WarehouseLevels(warehouse + 1);
  Tally tally;
  for (const LevelRef& level : levels) AddLevelProgressAndChallenges(tally, RecordOf(level.LevelId));
  const int count = static_cast<int>(levels.size());
  ShowTally(tally, count, *view._warehouseStarsLabel, *view._warehouseEasyChallengesLabel,
            *view._warehouseNormalChallengesLabel, *view._warehouseHardChallengesLabel);
  view._warehouseButtons[warehouse]->UpdateButtonProgress(WholePercent(tally.Points(), FullTally(count).Points()));
}

bool CareerMenu::IsWarehouseOpen(int warehouse) const {
  // The first warehouse is open whatever the options say. With 3 available, indices 0 to 2 are
  // open; an alpha opens them all.
  return warehouse == 0 || warehouse < _menu.options._warehousesAvailable || _menu.options._isAlpha;
}

void CareerMenu::SetupWarehouseLocks() {
  // Locking all of them first lets a refresh also close a warehouse that is no longer open.
  LockAll(view._warehouseButtons);
  for (int warehouse = 0; warehouse < kWarehouseCount; ++warehouse) {
    if (IsWarehouseOpen(warehouse)) UnlockWarehouse(warehouse);
  }
}

void CareerMenu::SetupLevelLocks() {
  for (int index = 0; index < std::ssize(view._levelsButtons); ++index) UnlockLevel(index);
}

void CareerMenu::SetupStarsForAllLevels() {
  for (const auto& button : view._levelsButtons) ShowLevelResult(*button, LevelOf(button->Owner()).LevelId);
}

int CareerMenu::GetCurrentTotalStars() {
  const int stars = CareerStars();
  const int most = FullTally(CAMPAIGN_LEVELS_MAX).stars;
  ShowModeTotal(stars, most, *view._starsProgressBar, *view._starsProgressBarLabel, *view._careerExclamation);
  view._careerStarsCountLabel->SetText(fmt::format("{}%", WholePercent(stars, most)));
  return stars;
}

void CareerMenu::SelectWarehouse(Object& button) {
  PlayMenuClick();
  const std::optional<int> warehouse = ParseInt(button.Name());
  if (!warehouse) return;
  // A second tap on a closed warehouse only shows it again.
  if (*warehouse == _selectedWarehouse && IsWarehouseOpen(*warehouse)) {
    WarehouseScreen();
  } else {
    ShowWarehouse(*warehouse);
  }
}

// Shows a closed warehouse too, with its picture tinted dark and a notice in place of the totals
// and the next button. The index is used unchecked on the buttons and images, so it must lie
// within both.
void CareerMenu::ShowWarehouse(int warehouse) {
  _selectedWarehouse = warehouse;
  const bool open = IsWarehouseOpen(warehouse);
  DeselectAllWarehouses();
  _menu.looks.SetSelected(view._warehouseButtons[warehouse], true);
  Show(view._warehouseImages[warehouse]);
  view._warehouseImages[warehouse]->Get<Sprite>()->color = open ? kWhite : kLockedPictureTint;
  view.warehouseName->SetKey(WarehouseNameKey(warehouse));

  SetupStarsForWarehouse(warehouse);
  open ? ShowWarehouseStars() : HideWarehouseStars();
  SetShown(view._warehouseNextButton, open);
  view._warehouseStartToUnlock->SetKey("NotAvailableInAlphaLabel");
  view._warehouseStartToUnlock->Owner().SetActive(!open);
}

void CareerMenu::WarehouseScreen() {
  PlayMenuClick();
  DeselectAllLevels();
  _selectedLevel = -1;
  // No level is chosen yet, so the panel shows the tallies of the warehouse's first level, as
  // number 1, while the hint stands where the start button would be.
  panel.SetupStarsForLevel(WarehouseLevels(_selectedWarehouse + 1).front().LevelId, 1);
  _menu.screens.Open(_menu.screens.view._warehouseScreens.at(_selectedWarehouse));
  Show(_menu.screens.view.levelPanel);
}

void CareerMenu::SelectWarehouseAndOpen(int warehouse) {
  // WarehouseScreen takes its warehouse from this field, so it is set first.
  _selectedWarehouse = warehouse;
  WarehouseScreen();
}

void CareerMenu::DeselectAllWarehouses() const {
  for (const auto& button : view._warehouseButtons) _menu.looks.SetSelected(button, false);
  SetAllShown(view._warehouseImages, false);
}

void CareerMenu::DeselectAllLevels() {
  DeselectAll(view._levelsButtons);
  panel.OfferNothing();
}

void CareerMenu::SelectLevel(Object& button) {
  PlayMenuClick();
  const LevelRef level = LevelOf(button);
  // Must be compared before _selectedLevel is overwritten below, or every tap would count as the
  // second.
  const bool secondTap = level.LevelId == _selectedLevel;
  _selectedResourcesScene = level.SceneId;
  _selectedResourcesLevel = level.ResourcesLevelId;
  _selectedLevel = level.LevelId;

  mainMenuButton& widget = *button.Get<mainMenuButton>();
  DeselectAll(view._levelsButtons);
  widget.Select();
  panel.SetupStarsForLevel(level.LevelId, level.ResourcesLevelId);
  panel.Offer(widget.IsOpen());
  // A locked level can be selected and its tallies read, but a second tap does not start it.
  if (secondTap && widget.IsOpen()) StartLevel();
}

void CareerMenu::StartLevel() {
  _launcher.Start({std::to_string(_selectedResourcesScene), _selectedResourcesLevel, _selectedLevel});
}

}  // namespace hn
