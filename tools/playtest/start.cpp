/*
 * Reads a `start` line into a Start and launches a fresh driver from it. ReadStart only parses the
 * words and looks up the level; Launch then applies the result in turn: the changes to the save,
 * the gamepad, the scene or level, and last what belongs to the run. An unknown option or an
 * unreadable value therefore throws before the old driver is touched.
 */
#include "playtest/start.h"

#include <fmt/format.h>

#include <span>
#include <stdexcept>

#include "core/texts.h"
#include "engine/core/text.h"
#include "player/missions/mission_manager.h"
#include "player/player_data_manager.h"
#include "playtest/level_list.h"
#include "playtest/prepared_saves.h"
#include "services/local_time.h"

namespace hn {
namespace {

/// What a `start` line asks for.
struct Start {
  std::string save;
  DriverOptions options;
  std::optional<ListedLevel> level;
  // Slot and value, applied in the order of the line, so the last one given for a slot is set
  // last.
  std::vector<std::pair<int, int>> settings;
  std::optional<int> forklift;
  std::optional<int> powerUp;
  bool gamepad = false;
  bool allOrNothing = false;
  std::string scene;
};

template <class T>
T Required(std::optional<T> value) {
  if (!value) throw std::invalid_argument("a value is not understood");
  return *value;
}

/// By id or name, or as "SCENE/NUMBER/ID".
ListedLevel FindLevel(std::span<const std::string_view> parts) {
  // The first match in the list wins. A single part is left to IsMeantBy; with more parts, the
  // first two, scene and number, decide.
  for (const ListedLevel& level : AllLevels()) {
    const LevelAddress& at = level.address;
    const bool addressed = parts.size() > 1 && at.resourcesScene == parts[0] && at.resourcesLevel == ParseInt(parts[1]);
    if (parts.size() == 1 ? level.IsMeantBy(parts[0]) : addressed) return level;
  }
  throw std::invalid_argument("there is no such level");
}

Start ReadStart(std::string_view line, DriverOptions options) {
  const std::vector<std::string_view> words = Words(line);
  if (words.size() < 2) throw std::invalid_argument("name a save: new, beginner, midway or everything");
  Start start{.save = std::string(words.at(1)), .options = std::move(options)};
  // The other options carry over from the caller, but not the folder, since each start gets one of
  // its own.
  start.options.dataDir.clear();
  for (const std::string_view word : std::span(words).subspan(2)) {
    const std::string_view name = word.substr(0, word.find('='));
    // "setting=4/1" gives the name "setting" and the parts "4" and "1". A bare word such as
    // "gamepad" has no '=', and without the min the cut would begin past its end and substr would
    // throw.
    const std::vector<std::string_view> parts = Split(word.substr(std::min(name.size() + 1, word.size())), '/');
    const auto number = [&](size_t index) { return Required(ParseInt(index < parts.size() ? parts[index] : "")); };
    if (name == "level") {
      start.level = FindLevel(parts);
    } else if (name == "setting") {
      start.settings.emplace_back(number(0), number(1));
    } else if (name == "forklift") {
      start.forklift = number(0);
    } else if (name == "power-up") {
      start.powerUp = number(0);
    } else if (name == "date") {
      start.options.date = Required(ParseDate(std::string(parts.at(0))));
    } else if (name == "developer") {
      start.options.developer = true;
    } else if (name == "all-or-nothing") {
      start.allOrNothing = true;
    } else if (name == "scene") {
      start.scene = parts.at(0);
    } else if (name == "gamepad") {
      start.gamepad = true;
    } else {
      throw std::invalid_argument(fmt::format("\"{}\" is not understood", word));
    }
  }
  return start;
}

void Launch(Driver& driver, const Start& start) {
  PrepareNamedSave(driver, start.save, [&] {
    for (const auto& [slot, value] : start.settings) Player().settings.ChangePlayerSettings(slot, value);
    const std::string tomorrow = DateTimeText(LocalNow() + std::chrono::days(1));
    if (start.powerUp) Missions().powerUps.ActivatePowerUp(*start.powerUp, tomorrow);
    // Has to stay behind the other changes to the save, because it leaves the callback when no
    // forklift is asked for.
    if (!start.forklift) return;
    Player().items.ChangeUnlockData(kForklifts.Id(*start.forklift), kItemBought);
    Player().items.ChangeCurrentCustomization(kSlotForklift, *start.forklift);
  });
  if (start.gamepad) driver.ConnectGamepad();
  // A scene takes precedence over a level, and returning here also passes over the all-or-nothing
  // step.
  if (!start.scene.empty()) return driver.LaunchInto(start.scene);
  start.level ? LaunchLevel(driver, *start.level) : driver.Launch();
  if (start.allOrNothing) Player().run.bonuses._allOrNothing = true;
}

}  // namespace

void StartFromLine(std::optional<Driver>& driver, std::string_view line, DriverOptions options) {
  // Parsing comes first, so a malformed line leaves `driver` as it was. After that the old driver
  // is destroyed before the new one is built, and the two never exist side by side.
  const Start start = ReadStart(line, std::move(options));
  driver.reset();
  Launch(driver.emplace(start.options), start);
}

}  // namespace hn
