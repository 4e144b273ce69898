/*
 * Fills the rodeo screen from the licence level and the saved stars, and starts a task on the
 * first tap. A task's number comes from its button's name, and its saved record lies at
 * kRodeoIdBase plus that number.
 */
#include "menu/lists/rodeo_menu.h"

#include "engine/ui/localization.h"
#include "menu/rules/unlocks.h"

namespace hn {

void RodeoMenu::RodeoScreen() {
  PlayMenuClick();
  _selectedRodeoLevel = -1;
  DeselectAll(view._rodeoLevelsButtonsSelectible);
  PrepareRodeoScreen();
  _menu.screens.Open(_menu.screens.view._RodeoScreen);
}

void RodeoMenu::PrepareRodeoScreen() const {
  for (int index = 0; index < RODEO_LAST_LEVEL; ++index) {
    const int needed = LicenceLevelForRodeoLevel(index);
    view._requiredLevelToUnlockLabels[index]->SetText(Localize("ReachLicenseLevelToUnlockLabel", needed));
    // Index 0 is open at any licence level, whatever its requirement label says.
    view._rodeoLevelsButtons[index]->SetUnlocked(index == 0 || _menu.LicenceLevel() >= needed);
    // Indexes count from 0 and ids from 1: index 0 reads kRodeoIdBase + 1, the same id that button
    // "1" starts.
    view._rodeoLevelsButtonsSelectible[index]->SetStars(RecordOf(kRodeoIdBase + index + 1).stars);
  }
}

void RodeoMenu::SelectRodeoLevel(Object& button) {
  _selectedRodeoLevel = NumberInName(button);
  StartRodeoLevel();
}

void RodeoMenu::StartRodeoLevel() {
  if (_selectedRodeoLevel != -1) _launcher.Start({"rodeo", _selectedRodeoLevel, kRodeoIdBase + _selectedRodeoLevel});
}

int RodeoMenu::GetCurrentTotalRodeoStars() const {
  const int stars = StarsOfLevels(kRodeoIdBase + 1, kRodeoIdBase + RODEO_LAST_LEVEL);
  ShowModeTotal(stars, FullTally(RODEO_LAST_LEVEL).stars, *view._rodeoStarsProgressBar, *view._rodeoStarsCountLabel,
                *view._rodeoExclamation);
  return stars;
}

}  // namespace hn
