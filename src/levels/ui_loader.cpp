/*
 * Builds the scene on creation from the run's state and the player's current forklift type. A
 * missing template or spawner is thrown as an exception, and the one handler in OnCreate logs it,
 * hides the level root and loads the failure scene.
 */
#include "levels/ui_loader.h"

#include <cctype>
#include <exception>

#include "engine/core/content_error.h"
#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "player/player_data_manager.h"

namespace hn {
namespace {

constexpr char kHudScene[] = "Ingame_UI";

Template RequireTemplate(const std::string& path) {
  Template found = Scenes().LoadTemplate(path);
  if (!found) throw ContentError(path, "there is no such template");
  return found;
}

}  // namespace

// A listed scene has a folder of its own and takes a capital: "winter" with 3 gives
// "Levels_Winter/Winter_3". Other names keep their spelling and use the common folder.
std::string LevelResourcePath(std::string_view resourcesScene, int resourcesLevel) {
  for (std::string name : {"winter", "haloween", "easter", "summer", "survival", "random", "training"}) {
    if (name != resourcesScene) continue;
    name.front() = static_cast<char>(std::toupper(name.front()));
    return fmt::format("Levels_{0}/{0}_{1}", name, resourcesLevel);
  }
  return fmt::format("Levels/Level_{}_{}", resourcesScene, resourcesLevel);
}

void ui_loader::OnCreate() {
  const RunState& run = Player().run;
  try {
    // Rodeo and tutorial runs load no level template even when a root is set.
    if (_levelRoot && run.ResourcesSceneId() != "rodeo" && run.ResourcesSceneId() != "tutorial") {
      LoadLevel(run.ResourcesSceneId(), run.ResourcesLevelId());
    }
    LoadForklift();
  } catch (const std::exception& error) {
    // Not only a broken asset: whatever stops the build leaves a level that cannot be played.
    log::Error("{}", error.what());
    if (_levelRoot) _levelRoot->SetActive(false);
    Scenes().Load(kLoadFailedScene);
  }
}

void ui_loader::LoadLevel(const std::string& resourcesScene, int resourcesLevel) {
  _currentLevelGO = RequireTemplate(LevelResourcePath(resourcesScene, resourcesLevel));
  Scenes().Instantiate(_currentLevelGO, _levelRoot->Position(), _levelRoot->Rotation(), _levelRoot);
}

void ui_loader::LoadForklift() {
  // Searched after the level is in place, so a spawner that comes with the level's template is
  // found too.
  const Object* spawner = Scenes().Find("ForkliftSpawner");
  if (!spawner || spawner->ChildCount() == 0) throw ContentError(Scenes().ActiveName(), "there is no ForkliftSpawner");
  _vehicleGo = RequireTemplate(std::to_string(Player().items.GetCurrentForkliftType()));
  Scenes().Instantiate(_vehicleGo, spawner->Child(0).Position(), spawner->Rotation());
  // The test keeps a second HUD from being added on top of a loaded one.
  if (!Scenes().IsLoaded(kHudScene)) Scenes().LoadAdditive(kHudScene);
}

}  // namespace hn
