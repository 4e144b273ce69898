#include "menu/lists/survival_menu.h"

#include "menu/rules/unlocks.h"
#include "menu/widgets/parts.h"

namespace hn {

bool SurvivalMenu::IsOpen() const { return _menu.LicenceLevel() >= LicenceLevelFor(LicensedMode::Survival); }

void SurvivalMenu::SurvivalScreen() {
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
  for (int number = 1; number <= SURVIVAL_LAST_LEVEL; ++number) {
    const int levelId = kSurvivalIdBase + number;
    mainMenuButton& button = *view._survivalLevelsButtons[number - 1];
    button.SetOpen(number == 1 || RecordOf(levelId - 1).stars > 0);
    button.SetStars(RecordOf(levelId).stars);
  }
}

void SurvivalMenu::SelectSurvivalLevel(Object& button) {
  PlayMenuClick();
  const int number = NumberInName(button);
  if (number == _selectedSurvivalLevel && IsShown(view._survivalLevelStartButton)) return StartSurvivalLevel();

  mainMenuButton& widget = *button.Get<mainMenuButton>();
  _selectedSurvivalLevel = number;
  DeselectAll(view._survivalLevelsButtons);
  widget.Select();
  view.chosenWarehouse->SetText(widget._nameLabel->Text());
  SetShown(view._survivalLevelStartButton, widget.IsOpen());
  SetShown(view._survivalLevelStartButtonInfo, !widget.IsOpen());
}

void SurvivalMenu::StartSurvivalLevel() {
  if (_selectedSurvivalLevel == -1) return;
  _launcher.Start({"survival", _selectedSurvivalLevel, kSurvivalIdBase + _selectedSurvivalLevel});
}

int SurvivalMenu::GetCurrentTotalSurvivalStars() const {
  const int stars = StarsOfLevels(kSurvivalIdBase + 1, kSurvivalIdBase + SURVIVAL_LAST_LEVEL);
  view.total.Show(stars, FullTally(SURVIVAL_LAST_LEVEL).stars);
  return stars;
}

}  // namespace hn
