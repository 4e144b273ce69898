#pragma once

#include <string>
#include <string_view>

#include "engine/scene/scene_graph.h"

namespace hn {

/// Where a level that cannot be loaded leads: it tells the player and returns to the menu.
inline constexpr char kLoadFailedScene[] = "LevelLoadFailed";

/// The resource path of a level's template, such as "Levels/Level_4_7".
std::string LevelResourcePath(std::string_view resourcesScene, int resourcesLevel);

/// Fills a level scene with the level, the forklift and the HUD, in that order and before anything's first frame.
class ui_loader : public Component {
public:
  /// Receives the level. A scene that holds its level itself leaves it empty.
  Handle<Object> _levelRoot;

  void OnCreate() override;

private:
  void LoadLevel(const std::string& resourcesScene, int resourcesLevel);
  void LoadForklift();

  Template _currentLevelGO;
  Template _vehicleGo;
};

}  // namespace hn
