/*
 * Builds the list of levels and lets words from the command line pick from it. AllLevels works out
 * scenes and file paths from addresses, LevelsMeantBy strikes out what has no file or was not
 * asked for, and LaunchLevel starts a driver straight in the chosen level.
 */
#include "playtest/level_list.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/assets.h"
#include "levels/ui_loader.h"
#include "player/campaign.h"
#include "player/level_ids.h"
#include "player/player_data_manager.h"

namespace hn {

bool ListedLevel::HasFile() const { return assets::Exists(fmt::format("levels/{}.level", path)); }

bool ListedLevel::IsMeantBy(std::string_view word) const {
  // These three borrow the id of another level.
  const bool hasOwnId = group != "daily" && group != "sandbox" && group != "random";
  // A word with a star is matched against names alone: "Level_1_*" means Level_1_2 and Level_1_10,
  // while "career*" does not mean the group. A lone star means every level.
  if (word.ends_with('*')) return Name().starts_with(word.substr(0, word.size() - 1));
  return word == group || word == Name() || (hasOwnId && word == std::to_string(address.levelId));
}

std::vector<ListedLevel> AllLevels() {
  std::vector<ListedLevel> levels;
  const auto add = [&](const std::string& group, const LevelAddress& address) {
    const std::string scene = SceneOf(address);
    const bool inScene = group == "tutorial" || group == "rodeo";
    levels.push_back({group, address, scene,
                      inScene ? "Scenes/" + scene : LevelResourcePath(address.resourcesScene, address.resourcesLevel)});
  };
  const auto addSeries = [&](const std::string& group, const std::string& scene, int first, int last, int idBase) {
    // Both ends are included, and the base is the id of number 0: training starts at its base
    // itself, the series that start at 1 at their base plus one.
    for (int number = first; number <= last; ++number) add(group, {scene, number, idBase + number});
  };
  add("tutorial", {"tutorial", 0, 0});
  for (const LevelRef& level : Campaign()) {
    add("career", {std::to_string(level.SceneId), level.ResourcesLevelId, level.LevelId});
  }
  addSeries("training", "training", 0, kTrainingLastLevel, kTrainingIdBase);
  for (const char* season : {"winter", "easter", "summer", "haloween"}) {
    addSeries("seasonal", season, 1, SPECIAL_LEVELS_LAST_INDEX, GetSpecialBaseOffset(SeasonOfScene(season)));
  }
  addSeries("rodeo", "rodeo", 1, RODEO_LAST_LEVEL, kRodeoIdBase);
  addSeries("survival", "survival", 1, SURVIVAL_LAST_LEVEL, kSurvivalIdBase);
  for (int number = RANDOM_LEVEL_MIN; number < RANDOM_LEVEL_MAX_EXCLUSIVE; ++number) {
    add("random", {"random", number, kRandomLevelId});
  }
  // Not through add: these two share one address, from which SceneOf could give only one scene for
  // both.
  levels.push_back({"daily", {"0", 0, 1}, "Daily_1", "Scenes/Daily_1"});
  levels.push_back({"sandbox", {"0", 0, 1}, "Sandbox", "Scenes/Sandbox"});
  return levels;
}

std::vector<ListedLevel> LevelsMeantBy(std::span<const std::string> words) {
  std::vector<ListedLevel> levels = AllLevels();
  std::erase_if(levels, [&](const ListedLevel& level) {
    const auto means = [&](const std::string& word) { return level.IsMeantBy(word); };
    return !level.HasFile() || (!words.empty() && std::ranges::none_of(words, means));
  });
  return levels;
}

void ChooseLevel(const ListedLevel& level) {
  RunState& run = Player().run;
  run._currentResourcesScene = level.address.resourcesScene;
  run._currentResourcesLevel = level.address.resourcesLevel;
  run._currentLevel = level.address.levelId;
}

void LaunchLevel(Driver& driver, const ListedLevel& level) {
  // The choice is made in a callback because LaunchInto starts a new run first, and the player
  // data has to be filled in after that and before the scene loads.
  driver.LaunchInto(level.scene, [&] { ChooseLevel(level); });
}

}  // namespace hn
