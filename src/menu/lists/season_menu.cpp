#include "menu/lists/season_menu.h"

#include "core/texts.h"
#include "engine/ui/localization.h"

namespace hn {

void SeasonMenu::SetSeasonalWarehouse(SeasonId season, std::chrono::local_days end) {
  _currentSeason = season;
  _end = end;
  view._seasonalWarehouseButton->SetSeason(season);
  for (const auto& label : view._specialWarehouseNames) label->SetKey(std::string(Warehouse().titleKey));
  view._specialWarehouseButton->Unlock();
  Refresh();
  panel.view.challengeSprites = view._seasonalWarehouseButton->looks[season].challengeIcons;
  panel.SetChallengesToDifficulty();
}

void SeasonMenu::Refresh() const {
  if (!_currentSeason) return;
  for (const auto& label : view._specialWarehouseEndTimerLabels)
    label->SetText(Localize("EndsOnLabel") + " " + DateText(_end));
  if (RecordOf(LevelId(1)).stars > 0) view._specialWarehouseButton->HideExclamation();
  UpdateSpecialBars();
  SetupSpecialLevelLocks();
  SetupStarsForAllSpecialLevels();
}

void SeasonMenu::SpecialWarehouseScreen() {
  PlayMenuClick();
  if (!_currentSeason) return;
  Refresh();
  _menu.screens.Open(_menu.screens.view._SpecialWarehouseScreen);
}

void SeasonMenu::UpdateSpecialBars() const {
  Tally tally;
  for (int number = 1; number <= SPECIAL_LEVELS_LAST_INDEX; ++number) {
    AddSeasonalProgressAndChallenges(tally, RecordOf(LevelId(number)));
  }
  view.totals.Show(tally, SPECIAL_LEVELS_LAST_INDEX);
}

void SeasonMenu::SpecialWarehouseShowLevels() {
  PlayMenuClick();
  if (!_currentSeason) return;
  DeselectAllSpecialLevels();
  Refresh();
  panel.SetupStarsForLevel(LevelId(1), 1);
  _menu.screens.Open(_menu.screens.view._specialWarehouseLevelsScreen);
}

void SeasonMenu::SetupSpecialLevelLocks() const {
  for (int number = 1; number <= SPECIAL_LEVELS_LAST_INDEX; ++number) {
    view._specialLevelsButtons[number - 1]->SetOpen(number == 1 || RecordOf(LevelId(number - 1)).stars > 0);
  }
  SetShown(view._specialWinterExclamation, RecordOf(LevelId(1)).stars == 0);
}

void SeasonMenu::SetupStarsForAllSpecialLevels() const {
  for (const auto& button : view._specialLevelsButtons)
    ShowLevelResult(*button, LevelId(NumberInName(button->Owner())));
}

void SeasonMenu::DeselectAllSpecialLevels() {
  _selectedSpecialLevel = -1;
  DeselectAll(view._specialLevelsButtons);
  panel.OfferNothing();
}

void SeasonMenu::SelectSpecialLevel(Object& button) {
  PlayMenuClick();
  mainMenuButton& widget = *button.Get<mainMenuButton>();
  const int number = NumberInName(button);
  if (number == _selectedSpecialLevel && widget.IsOpen()) return StartSpecialLevel();

  DeselectAllSpecialLevels();
  _selectedSpecialLevel = number;
  widget.Select();
  panel.SetupStarsForLevel(LevelId(number), number);
  panel.Offer(widget.IsOpen());
}

void SeasonMenu::StartSpecialLevel() {
  _launcher.Start({std::string(Warehouse().scene), _selectedSpecialLevel, LevelId(_selectedSpecialLevel)});
}

}  // namespace hn
