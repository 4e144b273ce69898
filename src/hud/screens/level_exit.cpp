/*
 * Takes the player out of a level to the next one, to the menu or back to its start. The routes
 * that load a scene end in Leave, which locks the controls, puts up the loading screen and
 * schedules the load after a short delay. Whatever the next scene needs, such as the current level
 * or the menu's return code, is written to the player data before that load runs.
 */
#include "hud/screens/level_exit.h"

#include "player/player_data_manager.h"
#include "player/sound_manager.h"

namespace hn {
namespace {

constexpr float kLoadDelay = 0.15f;  // Lets the loading screen be drawn and the click be heard.

}  // namespace

int GetDifferentRandomLevel(int current, int min, int maxExclusive) {
  // With a single number in the range, the loop below would never end if that number were the
  // current one.
  if (maxExclusive - min < 2) return min;
  // Starting from the current number makes the loop draw at least once.
  int level = current;
  while (level == current) level = App().random.Range(min, maxExclusive);
  return level;
}

void MakeCurrentLevel(const LevelAddress& level) {
  RunState& run = Player().run;
  run._currentResourcesScene = level.resourcesScene;
  run._currentResourcesLevel = level.resourcesLevel;
  run._currentLevel = level.levelId;
}

void LevelExit::QuitApplication() {
  Sound().PlayClick();
  App().RequestQuit();
}

void LevelExit::ContinueButtonOnSummary() {
  _views.KeepZoomForNextLevel();
  Sound().PlayClick();
  if (_level.Is(LevelKind::Tutorial)) return ContinueFromTutorialToLevel1();
  // The button first turns the summary's pages, and moves on only when TurnPage reports false.
  if (!_summary.TurnPage()) OnNextPressed();
}

std::optional<std::string> LevelExit::TrySetNextLevelOnPdM() const {
  const LevelAddress& level = _level.address;
  log::Info("[TrySetNextLevelOnPdM HIT] signature=?, scene={}, resLevel={}, levelId={}", level.resourcesScene,
            level.resourcesLevel, level.levelId);
  // Reads the stored progress, so the run's result must be stored before the next level is asked
  // for.
  if (!IsLevelCompleted(level, _level.StoredProgress())) return std::nullopt;
  // Drawn for any kind of level, though LevelAfter uses it for random delivery alone.
  const int warehouse = GetDifferentRandomLevel(level.resourcesLevel, RANDOM_LEVEL_MIN, RANDOM_LEVEL_MAX_EXCLUSIVE);
  const std::optional<LevelAddress> next = LevelAfter(level, warehouse);
  if (!next) return std::nullopt;
  MakeCurrentLevel(*next);
  return SceneOf(*next);
}

void LevelExit::OnNextPressed() {
  const std::optional<std::string> scene = TrySetNextLevelOnPdM();
  // The player stays on the summary: nothing has been locked, hidden or changed yet.
  if (!scene) return log::Warn("No next level available");
  // Kept in a member because the delayed load function takes no arguments.
  _pendingSceneToLoad = *scene;
  Leave(&LevelExit::NextLevelAfterTimeout);
}

void LevelExit::ContinueFromTutorialToLevel1() {
  HNAnalytics::Log("tutorial_continue_to_level_1_clicked",
                   {{"seconds_from_tutorial_start", _analytics.SecondsFromTutorialStart()}});
  Player().run._goToLevelSelection = kReturnHome;
  OnNextPressed();
  // Saved after OnNextPressed, so that the player data already names the new level; the scene
  // itself loads later.
  Player().save.SaveUserData();
}

void LevelExit::MainMenuButtonOnSummary() {
  _views.KeepZoomForNextLevel();
  if (IsTraining(_level.kind)) return ContinueToTrening();
  if (_level.Is(LevelKind::Rodeo)) return ContinueToRodeo();
  _level.Is(LevelKind::Survival) ? ContinueToSurvival() : ContinueToLevelSelection();
}

void LevelExit::MainMenuButtonOnPauseScreen() {
  _analytics.LogLevelExit("main_menu_button_on_pause_screen");
  ContinueToLevelSelection();
}

void LevelExit::ContinueToLevelSelection() { ContinueToMenu(ReturnCodeFor(_level.kind, _level.address.levelId)); }

void LevelExit::ContinueToSurvival() { ContinueToMenu(kReturnSurvival); }

void LevelExit::ContinueToRodeo() { ContinueToMenu(kReturnRodeo); }

void LevelExit::ContinueToMenu(int returnCode) {
  Sound().PlayClick();
  Player().run._goToLevelSelection = returnCode;
  Player().save.SaveUserData();
  Leave(&LevelExit::LoadMenuSceneAfterTimeout);
}

void LevelExit::RestartLevel(const std::string& source) {
  _analytics.LogLevelRestart(source);
  Sound().PlayClick();
  Leave(&LevelExit::RestartAfterTimeout);
}

void LevelExit::ShowLoadingScreen() const {
  _summary.Hide();
  loadingScreen->SetActive(true);
}

void LevelExit::Leave(void (LevelExit::*load)() const) {
  _controls.Lock();
  ShowLoadingScreen();
  // A level can be left while its clock is slowed or stopped, and that scale must not carry over.
  Time().scale = 1;
  // The callback holds this object's address, so the object must outlive the delay.
  _host.CallLater("LoadAfterTimeout", kLoadDelay, [this, load] { (this->*load)(); });
}

void LevelExit::NextLevelAfterTimeout() const { Scenes().Load(_pendingSceneToLoad); }

// Reloads the active scene and leaves the current level in the player data as it is.
void LevelExit::RestartAfterTimeout() const { Scenes().Load(Scenes().ActiveName()); }

void LevelExit::LoadMenuSceneAfterTimeout() const { Scenes().Load("mainMenu"); }

}  // namespace hn
