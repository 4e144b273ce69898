/*
 * Pausing stops time by setting its scale to 0, swaps the HUD for the pause widget and silences
 * the truck; resuming undoes this. Opening and closing go through SetOpen, and panel changes go
 * through ShowPanel, which leaves one of the five panels active and saves changed settings.
 */
#include "hud/screens/pause_screen.h"

#include "forklift/forklift_controller.h"
#include "player/sound_manager.h"

namespace hn {

void PauseScreen::TogglePauseWidget() {
  if (!pauseWidgetVisible) {
    // ShowGamepadControlsIngame opens without logging, so leaving from those controls logs no
    // resume either.
    _analytics.LogLevelPauseOpen();
  } else if (!ShowsOnlyTheControls()) {
    _analytics.LogLevelPauseResume();
  }
  SetOpen(!pauseWidgetVisible);
}

void PauseScreen::SetOpen(bool open) {
  pauseWidgetVisible = open;
  // Runs on closing too: it saves the settings and leaves the pause panel as the one active.
  ShowPanel(*view._pausePanel);
  view.pauseWidget->SetActive(open);
  _status.SetHudVisible(!open);
  _views._cameraControlLocked = open;
  open ? _forksCamera.DisableForksCamera() : _forksCamera.RestoreForksCamera();
  Time().scale = open ? 0 : 1;

  Forklift_Controller* forklift = _level._fController;
  if (!open) {
    if (forklift) forklift->sounds.ResumeAudioSources();
    return;
  }
  if (forklift) forklift->sounds.PauseAudioSources();
  UpdatePauseSummary();
  _notices.HideCurrent();
  RestartTweens("TweenPause_IN");
  _gamepad.StartPauseCooldown();
}

void PauseScreen::UpdatePauseSummary() const {
  view.briefing.ShowOnPause(_level);
  _settings.UpdateSettingsStatus();
}

void PauseScreen::SettingsToggle() {
  // Read before the toggle, which flips it.
  const bool closing = view._settingsPanel->IsActive();
  TogglePanel(*view._settingsPanel);
  // Kept until now, so that the settings could be worked with the gamepad.
  if (closing) _schemes.StopReadingUnchosenGamepad();
}

void PauseScreen::ControlsToggle() {
  if (ShowsOnlyTheControls()) return SetOpen(false);
  TogglePanel(*view.GamepadControlsScreen);
  _inPauseControls = view.GamepadControlsScreen->IsActive();
  _gamepad.StartPauseCooldown();
}

void PauseScreen::ShowGamepadControlsIngame() {
  if (!pauseWidgetVisible) SetOpen(true);
  ShowPanel(*view.GamepadControlsScreen);
  // Has to follow ShowPanel, which hides the background.
  view.GamepadControlsScreen_BG->SetActive(true);
  // Makes ShowsOnlyTheControls true, so the next ControlsToggle resumes the game.
  _inPauseControls = false;
}

void PauseScreen::ShowPanel(Object& panel) {
  Sound().PlayClick();
  for (Object* each : {view._pausePanel, view._settingsPanel, view.GamepadControlsScreen, view._AreYouSureMenuPanel,
                       view._AreYouSureRestartPanel}) {
    each->SetActive(each == &panel);
  }
  view.GamepadControlsScreen_BG->SetActive(false);
  // Looked up at each change of panel, since the scheme may just have been changed in the
  // settings.
  view._pauseButtonControls->SetActive(ControlSchemes::Stored() == ControlScheme::Gamepad);
  _settings.SaveIfDirty();
}

}  // namespace hn
