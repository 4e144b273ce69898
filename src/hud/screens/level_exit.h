#pragma once

#include <optional>
#include <string>

#include "hud/controls/driver_controls.h"
#include "hud/level/level_analytics.h"
#include "hud/summary/summary_screen.h"
#include "hud/views/camera_views.h"

namespace hn {

/// A number from `min` up to `maxExclusive` other than `current`; `min` when there is no choice.
int GetDifferentRandomLevel(int current, int min, int maxExclusive);

/// Writes the level into the player data, where its scene will look for it.
void MakeCurrentLevel(const LevelAddress& level);

/// The ways out of a level: on to the next, back to the menu, or round again. Each goes behind the loading screen.
class LevelExit {
public:
  Handle<Object> loadingScreen;

  LevelExit(Component& host, const ActiveLevel& level, LevelAnalytics& analytics, DriverControls& controls,
            const CameraViews& views, SummaryScreen& summary)
      : _host(host), _level(level), _analytics(analytics), _controls(controls), _views(views), _summary(summary) {}

  void ContinueButtonOnSummary();
  void MainMenuButtonOnSummary();
  void MainMenuButtonOnPauseScreen();
  void AdBeforeRestart() { RestartLevel("pause_screen"); }
  void LevelRestartFromSummary() { RestartLevel("summary_screen"); }
  /// To the menu with nothing saved or set: it opens where it last was.
  void RestartGame() { Leave(&LevelExit::LoadMenuSceneAfterTimeout); }
  /// Ends the run; what is left of the level is lost.
  static void QuitApplication();

private:
  void OnNextPressed();
  /// Gives the scene to load, or nothing when there is no next level.
  std::optional<std::string> TrySetNextLevelOnPdM() const;
  void ContinueFromTutorialToLevel1();
  void ContinueToLevelSelection();
  void ContinueToTrening() { ContinueToLevelSelection(); }
  void ContinueToSurvival();
  void ContinueToRodeo();
  void ContinueToMenu(int returnCode);
  void RestartLevel(const std::string& source);
  void ShowLoadingScreen() const;
  /// Puts up the loading screen, and calls `load` once it has been seen.
  void Leave(void (LevelExit::*load)() const);
  void NextLevelAfterTimeout() const;
  void RestartAfterTimeout() const;
  void LoadMenuSceneAfterTimeout() const;

  Component& _host;
  const ActiveLevel& _level;
  LevelAnalytics& _analytics;
  DriverControls& _controls;
  const CameraViews& _views;
  SummaryScreen& _summary;
  std::string _pendingSceneToLoad;
};

}  // namespace hn
