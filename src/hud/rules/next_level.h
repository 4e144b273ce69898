#pragma once

#include <optional>
#include <string>

#include "hud/rules/level_kind.h"

namespace hn {

/// A level as the player data names it.
struct LevelAddress {
  std::string resourcesScene;
  int resourcesLevel = 0;
  int levelId = 0;

  bool operator==(const LevelAddress&) const = default;
};

inline constexpr const char* FIRST_CAREER_SCENE_ID = "1";
inline constexpr int FIRST_CAREER_LEVEL_ID = 1;
inline constexpr int FIRST_CAREER_RESOURCES_LEVEL_ID = 1;

/// A training is passed at progress 2, since 1 only opens it.
bool IsLevelCompleted(const LevelAddress& level, int progress);

bool IsWarehouseUnlockedBySceneId(int warehouse);

/// The level that follows `level`, if any. Random delivery goes on in warehouse `randomWarehouse`.
std::optional<LevelAddress> LevelAfter(const LevelAddress& level, int randomWarehouse);

/// The scene that holds the level.
std::string SceneOf(const LevelAddress& level);

/// The list that the menu opens after a level of this kind and id.
int ReturnCodeFor(LevelKind kind, int levelId);

}  // namespace hn
