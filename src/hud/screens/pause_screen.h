#pragma once

#include "hud/challenges/notices.h"
#include "hud/controls/gamepad_controls.h"
#include "hud/level/level_analytics.h"
#include "hud/level/status_bar.h"
#include "hud/screens/level_briefing.h"
#include "hud/screens/level_settings.h"

namespace hn {

/// Stops the game's time and shows one of its panels.
class PauseScreen {
public:
  struct View {
    Handle<Object> pauseWidget;
    Handle<Object> _pausePanel;
    LevelBriefing briefing;
    Handle<Object> _pauseButtonControls;
    Handle<Object> _settingsPanel;
    Handle<Object> GamepadControlsScreen;
    /// Behind the controls when they were opened from the HUD, which leaves no pause panel to see through to.
    Handle<Object> GamepadControlsScreen_BG;
    Handle<Object> _AreYouSureMenuPanel;
    Handle<Object> _AreYouSureRestartPanel;
  } view;

  bool pauseWidgetVisible = false;

  PauseScreen(const ActiveLevel& level, LevelAnalytics& analytics, StatusBar& status, ControlSchemes& schemes,
              CameraViews& views, ForksCameraWindow& forksCamera, GamepadControls& gamepad, Notices& notices,
              LevelSettings& settings)
      : _level(level),
        _analytics(analytics),
        _status(status),
        _schemes(schemes),
        _views(views),
        _forksCamera(forksCamera),
        _gamepad(gamepad),
        _notices(notices),
        _settings(settings) {}

  void TogglePauseWidget();
  void SettingsToggle();
  void ControlsToggle();
  /// Pauses straight into the gamepad's controls; closing them resumes.
  void ShowGamepadControlsIngame();
  void AreYouSureMainMenu() { TogglePanel(*view._AreYouSureMenuPanel); }
  void AreYouSureRestart() { TogglePanel(*view._AreYouSureRestartPanel); }
  void NotSure() { ShowPanel(*view._pausePanel); }

private:
  void SetOpen(bool open);
  bool ShowsOnlyTheControls() const { return view.GamepadControlsScreen->IsActive() && !_inPauseControls; }
  void UpdatePauseSummary() const;
  void TogglePanel(Object& panel) { ShowPanel(panel.IsActive() ? *view._pausePanel : panel); }
  void ShowPanel(Object& panel);

  const ActiveLevel& _level;
  LevelAnalytics& _analytics;
  StatusBar& _status;
  ControlSchemes& _schemes;
  CameraViews& _views;
  ForksCameraWindow& _forksCamera;
  GamepadControls& _gamepad;
  Notices& _notices;
  LevelSettings& _settings;
  bool _inPauseControls = false;  ///< The controls were opened from the pause panel, and lead back to it.
};

}  // namespace hn
