/*
 * Shows the survival levels, each opened by a star on the one before, and starts one on a second
 * tap. The saved stars decide the locks, and the widgets then hold that state while the screen is
 * open. A level's id is kSurvivalIdBase plus the number in its button's name.
 */
#include "menu/lists/survival_menu.h"

#include "menu/rules/unlocks.h"
#include "menu/widgets/parts.h"

namespace hn {

bool SurvivalMenu::IsOpen() const { return _menu.LicenceLevel() >= LicenceLevelFor(LicensedMode::Survival); }

void SurvivalMenu::SurvivalScreen() {
  // Checked before the click sound, so tapping the locked mode is silent and leaves the screen as
  // it was.
  if (!IsOpen()) return;
  PlayMenuClick();
  _selectedSurvivalLevel = -1;
  DeselectAll(view._survivalLevelsButtons);
  PrepareSurvivalScreen();
  Hide(view._survivalLevelStartButton);
  Hide(view._survivalLevelStartButtonInfo);
  _menu.screens.Open(_menu.screens.view._SurvivalScreen);
}

void SurvivalMenu::PrepareSurvivalScreen() const {
  LockAll(view._survivalLevelsButtons);
  for (int index = 0; index < SURVIVAL_LAST_LEVEL; ++index) {
    const int levelId = kSurvivalIdBase + index + 1;
    // A star on level 3 opens index 3, which is level 4. Index 0 is tested first because no level
    // comes before it.
    if (index == 0 || RecordOf(levelId - 1).stars > 0) UnlockSurvivalLevel(index);
    view._survivalLevelsButtons[index]->SetStars(RecordOf(levelId).stars);
  }
}

void SurvivalMenu::SelectSurvivalLevel(Object& button) {
  PlayMenuClick();
  const int number = NumberInName(button);
  // The start button is shown only for an open level, so its visibility tells whether the second
  // tap may start. On a closed level the tap just repeats the selection.
  if (number == _selectedSurvivalLevel && IsShown(view._survivalLevelStartButton)) return StartSurvivalLevel();

  mainMenuButton& widget = *button.Get<mainMenuButton>();
  _selectedSurvivalLevel = number;
  DeselectAll(view._survivalLevelsButtons);
  widget.Select();
  view.chosenWarehouse->SetText(widget._nameLabel->Text());
  // Either the start button or the info appears, never both.
  SetShown(view._survivalLevelStartButton, widget.IsOpen());
  SetShown(view._survivalLevelStartButtonInfo, !widget.IsOpen());
}

void SurvivalMenu::StartSurvivalLevel() {
  // With nothing selected, -1 would be added to the base and give the id of no survival level.
  if (_selectedSurvivalLevel == -1) return;
  _launcher.Start({"survival", _selectedSurvivalLevel, kSurvivalIdBase + _selectedSurvivalLevel});
}

int SurvivalMenu::GetCurrentTotalSurvivalStars() const {
  const int stars = StarsOfLevels(kSurvivalIdBase + 1, kSurvivalIdBase + SURVIVAL_LAST_LEVEL);
  ShowModeTotal(stars, FullTally(SURVIVAL_LAST_LEVEL).stars, *view._survivalStarsProgressBar,
                *view._survivalStarsCountLabel, *view._survivalExclamation);
  return stars;
}

}  // namespace hn
