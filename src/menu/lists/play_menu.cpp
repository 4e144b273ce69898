/*
 * Opens the play and trials screens, and brings the play screen's totals, locks and exclamation
 * marks up to date. Each opening of the play screen refreshes first, so changes in stars or
 * licence level show up then.
 */
#include "menu/lists/play_menu.h"

#include "engine/ui/localization.h"

namespace hn {

void PlayMenu::PlayScreen() {
  PlayMenuClick();
  Refresh();
  // Made invisible before the screen opens, so that the panel is not seen in place before its
  // slide begins.
  view.slideIn->SetPanelInvisible();
  _menu.screens.Open(_menu.screens.view._PlayScreen);
  view.slideIn->Play();
}

void PlayMenu::TrialsScreen() {
  PlayMenuClick();
  _menu.screens.Open(_menu.screens.view._TrialsScreen);
}

bool PlayMenu::IsOpen(LicensedMode mode) const {
  // These two options gate all four licensed modes, whatever the licence level.
  const bool available = _menu.options._rodeoGameModeAvailable && !_menu.options._isAlpha;
  return available && _menu.LicenceLevel() >= LicenceLevelFor(mode);
}

void PlayMenu::Refresh() {
  _lists.training.GetCurrentTotalTrainingStars();
  _lists.rodeo.GetCurrentTotalRodeoStars();
  _lists.survival.GetCurrentTotalSurvivalStars();
  // Called for the bar and labels it updates; the returned total is not needed here.
  _lists.career.GetCurrentTotalStars();
  _lists.season.Refresh();

  ShowLock(LicensedMode::Rodeo, *view._RodeoButton, *view._requiredLevelToUnlockLabel);
  ShowLock(LicensedMode::Survival, *view._SurvivalButton, *view._requiredLevelToUnlockLabelSurvival);
  ShowLock(LicensedMode::RandomDelivery, *view._RandomButton, *view._requiredLevelToUnlockLabelRandom);
  ShowLock(LicensedMode::Sandbox, *view._SandboxButton, *view._requiredLevelToUnlockLabelSandbox);
  view._TrialsButton->SetUnlocked(_menu.options._trialsGameModeAvailable);
  // The mark stays until the level has earned a star.
  SetShown(view._randomExclamation, RecordOf(kRandomLevelId).stars == 0);
  SetShown(view._sandboxExclamation, RecordOf(kSandboxLevelId).stars == 0);
}

void PlayMenu::ShowLock(LicensedMode mode, GameModeMenuButton& button, Label& requirement) const {
  button.SetUnlocked(IsOpen(mode));
  requirement.SetText(Localize("ReachLicenseLevelToUnlockLabel", LicenceLevelFor(mode)));
}

}  // namespace hn
