/*
 * Runs the warehouse of the current season, which stays shut until SetSeasonalWarehouse names a
 * season and an end date. From then on Refresh redraws the dates, totals, locks and stars from the
 * saved records. Taps on the level buttons go through SelectSpecialLevel, which selects first and
 * starts on a second tap. Level ids come from the season's own base, so the same twelve buttons
 * serve every season.
 */
#include "menu/lists/season_menu.h"

#include "core/texts.h"
#include "engine/ui/localization.h"

namespace hn {

void SeasonMenu::SetSeasonalWarehouse(SeasonId season, std::chrono::local_days end) {
  _currentSeason = season;
  // Set before the Refresh below, which returns at once while this is false. The season is set
  // even earlier, because Warehouse() looks up the title with it.
  _specialWarehouseClickable = true;
  _end = end;
  SeasonalWarehouseButton& look = *view._seasonalWarehouseButton;
  look.SetSeason(season);
  // The level list's title follows the front page's.
  for (const auto& label : {view.nameOnButton, view._specialWarehouseName})
    label->SetKey(std::string(Warehouse().titleKey));
  view._specialWarehouseButton->Unlock();
  Refresh();
  panel.view._easyChalSpr = look.easyChallengesSeasinalIcons[season];
  panel.view._normalChalSpr = look.normalChallengesSeasinalIcons[season];
  panel.view._hardChalSpr = look.hardChallengesSeasinalIcons[season];
  panel.SetChallengesToDifficulty();
}

void SeasonMenu::Refresh() const {
  // Out of season, _currentSeason holds only its default and _end was never given a date, so
  // nothing may be drawn from them.
  if (!_specialWarehouseClickable) return;
  const std::string endsOn = Localize("EndsOnLabel") + " " + DateText(_end);
  // The seasonal screen's date follows this one.
  view._specialWarehouseEndTimerLabel->SetText(endsOn);
  SetShown(view._specialWarehouseExclamation, RecordOf(LevelId(1)).stars == 0);
  UpdateSpecialBars();
  SetupSpecialLevelLocks();
  SetupStarsForAllSpecialLevels();
}

void SeasonMenu::SpecialWarehouseScreen() {
  PlayMenuClick();
  if (!_specialWarehouseClickable) return;
  Refresh();
  _menu.screens.Open(_menu.screens.view._SpecialWarehouseScreen);
}

void SeasonMenu::UpdateSpecialBars() const {
  Tally tally;
  for (int number = 1; number <= SPECIAL_LEVELS_LAST_INDEX; ++number) {
    AddSeasonalProgressAndChallenges(tally, RecordOf(LevelId(number)));
  }
  ShowTally(tally, SPECIAL_LEVELS_LAST_INDEX, *view._treesLabel, *view._specialEasyChallengesLabel,
            *view._specialNormalChallengesLabel, *view._specialHardChallengesLabel);
}

void SeasonMenu::SpecialWarehouseShowLevels() {
  PlayMenuClick();
  if (!_specialWarehouseClickable) return;
  DeselectAllSpecialLevels();
  Refresh();
  // The panel describes level 1 although nothing is selected. The selection stays -1, so the first
  // tap on level 1 selects it and does not start it.
  panel.SetupStarsForLevel(LevelId(1), 1);
  _menu.screens.Open(_menu.screens.view._specialWarehouseLevelsScreen);
}

void SeasonMenu::SetupSpecialLevelLocks() const {
  // Locking everything first lets levels close again when the data was replaced by a save with
  // less progress.
  LockAll(view._specialLevelsButtons);
  for (int number = 1; number <= SPECIAL_LEVELS_LAST_INDEX; ++number) {
    // One star on a level opens the next: with a star on level 3, number 4 opens the button at
    // index 3. Level 1 is tested first, so no record is read for a level 0.
    if (number == 1 || RecordOf(LevelId(number - 1)).stars > 0) UnlockSpecialLevel(number - 1);
  }
  SetShown(view._specialWinterExclamation, RecordOf(LevelId(1)).stars == 0);
}

void SeasonMenu::SetupStarsForAllSpecialLevels() const {
  // The id comes from the button's name here, but the locks go by position, so the button at index
  // 0 has to be the one named "1".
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
  // A closed level can be selected too, but tapping it again only selects it once more.
  if (number == _selectedSpecialLevel && widget.IsOpen()) return StartSpecialLevel();

  // This resets the selection to -1, so the new number has to be stored after it.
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
