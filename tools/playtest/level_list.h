#pragma once

#include <span>
#include <string>
#include <vector>

#include "hud/rules/next_level.h"
#include "playtest/driver.h"

namespace hn {

struct ListedLevel {
  /// tutorial, career, training, seasonal, rodeo, survival, random, daily or sandbox.
  std::string group;
  LevelAddress address;
  std::string scene;
  /// Below assets/levels: "Levels/Level_1_2", "Scenes/r_1".
  std::string path;

  /// The last part of its path.
  std::string Name() const { return path.substr(path.find('/') + 1); }
  bool HasFile() const;
  /// Whether `word` is its group, its id, its name, or the start of its name and a '*'.
  bool IsMeantBy(std::string_view word) const;
};

/// Every level that the menu can start, whether or not its file is there.
std::vector<ListedLevel> AllLevels();

/// Those of them that have a file and that one of the words means; with no words, all that have a file.
std::vector<ListedLevel> LevelsMeantBy(std::span<const std::string> words);

/// Leaves in the player data what the menu would; the caller then loads the level's scene.
void ChooseLevel(const ListedLevel& level);
void LaunchLevel(Driver& driver, const ListedLevel& level);

}  // namespace hn
