#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/world/format/layout.h"
#include "engine/scene/application.h"

namespace hn::world {

/// A file of assets/warehouses; null when there is none of that name.
std::shared_ptr<const WarehouseFile> LoadWarehouse(const std::string& name);

/// A level that has been read, laid out and checked.
struct Level {
  /// Throws a `ContentError` for any mistake in `text`. `name` is the file that it blames.
  Level(std::string_view text, const std::string& name, const WarehouseSource& warehouses = LoadWarehouse);

  const LevelFile file;
  const Layout layout;
};

/// The paths of all levels below assets/levels: "Levels/Level_1_1", "Scenes/r_1".
std::vector<std::string> LevelPaths();
std::unique_ptr<Level> LoadLevelFile(std::string_view path);

/// Fills the scene that is being built with the level in its warehouse.
void BuildLevelScene(const Level& level);

/// Registers a scene for each file of assets/warehouses and of assets/levels/Scenes, and makes every other file of
/// assets/levels the template of its path.
void RegisterWorld(Application& app);

}  // namespace hn::world
