/*
 * Writes the chosen level into the run state and then loads its scene, with the loading screen
 * opened first on the paths that use one.
 */
#include "menu/level_launcher.h"

#include "engine/scene/application.h"
#include "menu/menu_context.h"
#include "menu/rules/unlocks.h"
#include "player/player_data_manager.h"

namespace hn {
namespace {

void Load(const LevelAddress& level, std::string scene) {
  RunState& run = Player().run;
  // The run state is filled before the load is asked for, so that the new scene finds it.
  run._currentLevel = level.levelId;
  run._currentResourcesLevel = level.resourcesLevel;
  run._currentResourcesScene = level.resourcesScene;
  Scenes().Load(std::move(scene));
}

/// For a scene that holds its own level. Left as they were, the resources would have it end as the last level's kind.
LevelAddress WithoutResources() {
  // A fresh run state is made only to read its starting values.
  const RunState atLaunch;
  return {.resourcesScene = atLaunch.ResourcesSceneId(), .resourcesLevel = atLaunch.ResourcesLevelId(), .levelId = 1};
}

}  // namespace

void LevelLauncher::Start(const LevelAddress& level) {
  PlayMenuClick();
  ShowLoadingScreen();
  Load(level, SceneOf(level));
}

void LevelLauncher::RandomDeliveryStart() {
  Start({"random", App().random.Range(RANDOM_LEVEL_MIN, RANDOM_LEVEL_MAX_EXCLUSIVE), kRandomLevelId});
}

void LevelLauncher::SandboxStart() {
  PlayMenuClick();
  Player().progress.ChangeLevelProgress(kSandboxLevelId, 1);
  ShowLoadingScreen();
  Load(WithoutResources(), "Sandbox");
}

// As it skips ShowLoadingScreen(), this start is not counted towards the rate question.
void LevelLauncher::DailyDeliveryStart() { Load(WithoutResources(), "Daily_1"); }

void LevelLauncher::StartTutorialLevelWithoutMenu() { Load({"tutorial", 0, 0}, "0"); }

void LevelLauncher::ShowLoadingScreen() {
  RunState& run = Player().run;
  // This level is counted before the question is decided. The flag is only raised here, so a later
  // level does not take it back.
  if (ShouldAskForReview(++run.levelsPlayedThisSession, run._playerDeclinedThisSession)) run._askForReviewInMenu = true;
  _screens.Open(_screens.view._LoadingScreen);
}

}  // namespace hn
