/*
 * Turns warehouse and level files into scenes and templates. RegisterWorld lists the files and
 * registers callbacks, so a scene's files are read when that scene is built and not at
 * registration. Reading a level parses it, lays it out and checks it before anything is built from
 * it. Levels can also be had as templates, through FindLevelTemplate.
 */
#include "content/world/world.h"

#include "content/world/building/building.h"
#include "content/world/format/level_check.h"
#include "content/world/level/level_builder.h"
#include "engine/core/assets.h"
#include "levels/ui_loader.h"

namespace hn::world {
namespace {

constexpr std::string_view kScenesFolder = "Scenes/";

/// The files of a folder, without the folder and the extension.
std::vector<std::string> NamesIn(const std::string& folder, const std::string& extension) {
  std::vector<std::string> names = assets::List(folder, extension);
  for (std::string& name : names) {
    // With folder "levels" and extension ".level", "levels/Scenes/r_1.level" becomes "Scenes/r_1";
    // the extra 1 is the slash.
    name = name.substr(folder.size() + 1, name.size() - folder.size() - 1 - extension.size());
  }
  return names;
}

std::string LevelAsset(std::string_view path) { return fmt::format("levels/{}.level", path); }

void BuildWarehouseScene(const WarehouseFile& warehouse) {
  BuildBuilding(warehouse);
  Scenes().CreateObject("Loader").Add<ui_loader>()._levelRoot = Scenes().CreateObject("LevelRoot");
}

Template FindLevelTemplate(std::string_view path) {
  // An empty template is the answer for a path that has no level file.
  if (!assets::Exists(LevelAsset(path))) return {};
  // The file is read once, here. The callback shares ownership of the level, so it stays alive for
  // every later build from this template.
  return [level = std::shared_ptr<const Level>(LoadLevelFile(path))](Object& root) {
    BuildLevel(root, level->file, level->layout);
  };
}

}  // namespace

std::shared_ptr<const WarehouseFile> LoadWarehouse(const std::string& name) {
  const std::string file = fmt::format("warehouses/{}.warehouse", name);
  if (!assets::Exists(file)) return nullptr;
  return std::make_shared<WarehouseFile>(ReadWarehouse(assets::Read(file), file, Catalogue::Standard()));
}

// `layout` is made from `file`, so `file` must stay declared first in the struct; members are
// initialised in that order.
Level::Level(std::string_view text, const std::string& name, const WarehouseSource& warehouses)
    : file(ReadLevel(text, name, Catalogue::Standard(), warehouses)), layout(file) {
  CheckLevel(file, layout);
}

std::vector<std::string> LevelPaths() { return NamesIn("levels", ".level"); }

std::unique_ptr<Level> LoadLevelFile(std::string_view path) {
  return std::make_unique<Level>(assets::Read(LevelAsset(path)), LevelAsset(path));
}

void BuildLevelScene(const Level& level) {
  BuildBuilding(*level.file.warehouse);
  BuildLevel(Scenes().CreateObject("Level"), level.file, level.layout);
  Scenes().CreateObject("Loader").Add<ui_loader>();
}

void RegisterWorld(Application& app) {
  for (const std::string& name : NamesIn("warehouses", ".warehouse")) {
    // The name is captured by value because the callback runs after the loop variable is gone.
    app.scenes.Register(name, [name] { BuildWarehouseScene(*LoadWarehouse(name)); });
  }
  for (const std::string& path : LevelPaths()) {
    if (!path.starts_with(kScenesFolder)) continue;
    // The folder is cut from the scene's name but kept in the captured path: "Scenes/r_1"
    // registers as "r_1". The level is destroyed when the callback returns, so nothing that is
    // built may keep a reference into it.
    app.scenes.Register(path.substr(kScenesFolder.size()), [path] { BuildLevelScene(*LoadLevelFile(path)); });
  }
  app.scenes.AddTemplateSource(FindLevelTemplate);
  app.scenes.sceneFailed.Subscribe([](const std::string& name, const std::string&) {
    // The notice leads to the menu, so a failure of either would go round for ever.
    if (name != kLoadFailedScene && name != "mainMenu") Scenes().Load(kLoadFailedScene);
  });
}

}  // namespace hn::world
