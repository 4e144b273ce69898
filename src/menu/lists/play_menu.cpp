#include "menu/lists/play_menu.h"

#include "engine/ui/localization.h"

namespace hn {

void PlayMenu::PlayScreen() {
  PlayMenuClick();
  Refresh();
  view.slideIn->SetPanelInvisible();
  _menu.screens.Open(_menu.screens.view._PlayScreen);
  view.slideIn->Play();
}

void PlayMenu::TrialsScreen() {
  PlayMenuClick();
  _menu.screens.Open(_menu.screens.view._TrialsScreen);
}

bool PlayMenu::IsOpen(LicensedMode mode) const {
  const bool available = _menu.options._rodeoGameModeAvailable && !_menu.options._isAlpha;
  return available && _menu.LicenceLevel() >= LicenceLevelFor(mode);
}

void PlayMenu::Refresh() {
  _lists.training.GetCurrentTotalTrainingStars();
  _lists.rodeo.GetCurrentTotalRodeoStars();
  _lists.survival.GetCurrentTotalSurvivalStars();
  _lists.career.GetCurrentTotalStars();
  _lists.season.Refresh();

  for (const LicensedMode mode : kLicensedModes) {
    const auto& [button, label] = view.modes[static_cast<int>(mode)];
    button->SetUnlocked(IsOpen(mode));
    label->SetText(Localize("ReachLicenseLevelToUnlockLabel", LicenceLevelFor(mode)));
  }
  if (RecordOf(kRandomLevelId).stars > 0) ButtonOf(LicensedMode::RandomDelivery).HideExclamation();
  if (RecordOf(kSandboxLevelId).stars > 0) ButtonOf(LicensedMode::Sandbox).HideExclamation();
}

}  // namespace hn
