#include "hud/screens/level_exit.h"

#include "player/player_data_manager.h"
#include "player/sound_manager.h"

namespace hn {
namespace {

constexpr float kLoadDelay = 0.15f;  // Lets the loading screen be drawn and the click be heard.

}  // namespace

int GetDifferentRandomLevel(int current, int min, int maxExclusive) {
  if (maxExclusive - min < 2) return min;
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

void LevelExit::ContinueButtonOnSummary() {
  _views.KeepZoomForNextLevel();
  Sound().PlayClick();
  if (_level.Is(LevelKind::Tutorial)) return ContinueFromTutorialToLevel1();
  if (!_summary.TurnPage()) OnNextPressed();
}

std::optional<std::string> LevelExit::TrySetNextLevelOnPdM() const {
  const LevelAddress& level = _level.address;
  log::Info("[TrySetNextLevelOnPdM HIT] signature=?, scene={}, resLevel={}, levelId={}", level.resourcesScene,
            level.resourcesLevel, level.levelId);
  if (!IsLevelCompleted(level, _level.StoredProgress())) return std::nullopt;
  const int warehouse = GetDifferentRandomLevel(level.resourcesLevel, RANDOM_LEVEL_MIN, RANDOM_LEVEL_MAX_EXCLUSIVE);
  const std::optional<LevelAddress> next = LevelAfter(level, warehouse);
  if (!next) return std::nullopt;
  MakeCurrentLevel(*next);
  return SceneOf(*next);
}

void LevelExit::OnNextPressed() {
  if (const std::optional<std::string> scene = TrySetNextLevelOnPdM()) return Load(*scene);
  log::Warn("No next level available");
}

void LevelExit::ContinueFromTutorialToLevel1() {
  HNAnalytics::Log("tutorial_continue_to_level_1_clicked",
                   {{"seconds_from_tutorial_start", _analytics.SecondsFromTutorialStart()}});
  Player().run._goToLevelSelection = kReturnHome;
  OnNextPressed();
  Player().save.SaveUserData();
}

void LevelExit::MainMenuButtonOnSummary() {
  _views.KeepZoomForNextLevel();
  ContinueToLevelSelection();
}

void LevelExit::MainMenuButtonOnPauseScreen() {
  _analytics.LogLevelExit("main_menu_button_on_pause_screen");
  ContinueToLevelSelection();
}

void LevelExit::ContinueToLevelSelection() {
  Sound().PlayClick();
  Player().run._goToLevelSelection = ReturnCodeFor(_level.kind, _level.address.levelId);
  Player().save.SaveUserData();
  Load("mainMenu");
}

void LevelExit::RestartLevel(const std::string& source) {
  _analytics.LogLevelRestart(source);
  Sound().PlayClick();
  Load(Scenes().ActiveName());
}

void LevelExit::ShowLoadingScreen() const {
  _summary.Hide();
  loadingScreen->SetActive(true);
}

void LevelExit::Load(const std::string& scene) {
  ShowLoadingScreen();
  Time().scale = 1;
  _host.CallLater("LoadAfterTimeout", kLoadDelay, [scene] { Scenes().Load(scene); });
}

}  // namespace hn
