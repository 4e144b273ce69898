/*
 * Fills a queue with the chosen groups of levels and loads them one at a time, each call to
 * PlayNextLevel taking the front one. An empty queue clears the testing flag, which ends the run.
 */
#include "hud/debug/auto_testing.h"

#include "hud/screens/level_exit.h"

namespace hn {

void AutoTesting::QueueFrom(const LevelAddress& first) {
  // Follows the chain of levels until LevelAfter yields none.
  for (std::optional level = first; level; level = LevelAfter(*level, 0)) _levels.push_back(*level);
}

void AutoTesting::OnFirstFrame() {
  if (!testing) return;
  // The queue lives in this component, so it has to outlast each scene that it loads.
  Owner().SurviveSceneLoads();
  if (career) QueueFrom({FIRST_CAREER_SCENE_ID, FIRST_CAREER_RESOURCES_LEVEL_ID, FIRST_CAREER_LEVEL_ID});
  if (training) QueueFrom({"training", 0, kTrainingIdBase});
  for (const char* scene : {"winter", "easter", "summer", "haloween"}) {
    if (seasonal) QueueFrom({scene, 1, GetSpecialBaseOffset(SeasonOfScene(scene)) + 1});
  }
  if (survival) QueueFrom({"survival", 1, kSurvivalIdBase + 1});
  for (int warehouse = RANDOM_LEVEL_MIN; random && warehouse < RANDOM_LEVEL_MAX_EXCLUSIVE; ++warehouse) {
    _levels.push_back({"random", warehouse, kRandomLevelId});
  }
  if (rodeo) QueueFrom({"rodeo", 1, kRodeoIdBase + 1});
  PlayNextLevel();
}

void AutoTesting::PlayNextLevel() {
  if (_levels.empty()) {
    testing = false;
    return log::Warn("Testing finished");
  }
  MakeCurrentLevel(_levels.front());
  Scenes().Load(SceneOf(_levels.front()));
  _levels.pop_front();
}

}  // namespace hn
