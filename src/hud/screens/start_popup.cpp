/*
 * The pop-up locks the controls and hides the buttons while it is up; closing it reverses both,
 * then starts the survival run or announces the objective.
 */
#include "hud/screens/start_popup.h"

#include "player/sound_manager.h"

namespace hn {

void StartPopup::ShowStartPopup() {
  _controls.Lock();
  _panel.HideAllOnScreenButtons();
  UpdateLevelStartPopup();
  view.levelStartPopup->SetActive(true);
}

void StartPopup::HidePopup() {
  // A second press finds the pop-up inactive, so the survival run cannot begin twice from one
  // briefing.
  if (!view.levelStartPopup->IsActive()) return;
  Sound().PlayClick();
  view.levelStartPopup->SetActive(false);
  _forksCamera._forksCameraStillLocked = false;
  _controls._controlsLocked = false;
  if (_level.Is(LevelKind::Survival)) _survival.Begin();
  ShowAllControls();
}

void StartPopup::ShowAllControls() {
  _panel.ShowAllOnScreenButtons();
  if (_level._lm && !_level.Is(LevelKind::Sandbox) && !_level.Is(LevelKind::Survival)) {
    _notices.Announce(_level.Objective());
  }
  // The gamepad is offered a second later.
  _host.CallLater("DisableStartPanel", 1, [this] { DisableStartPanel(); });
}

}  // namespace hn
