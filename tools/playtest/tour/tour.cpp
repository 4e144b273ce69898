#include "playtest/tour/tour.h"

#include <algorithm>
#include <fstream>
#include <set>

#include "core/texts.h"
#include "engine/core/assets.h"
#include "engine/core/content_error.h"
#include "engine/core/text.h"
#include "player/missions/mission_manager.h"
#include "player/player_data_manager.h"
#include "playtest/autopilot/autopilot.h"
#include "playtest/level_list.h"
#include "playtest/prepared_saves.h"
#include "playtest/screen.h"
#include "playtest/script.h"
#include "services/local_time.h"

namespace hn {
namespace {

/// Longer than any screen's entrance.
constexpr float kSettle = 0.8f;
/// By then a banner is in the middle of the screen.
constexpr float kGlimpse = 0.6f;

/// What a `start` line asks for.
struct Start {
  std::string save;
  DriverOptions options;
  std::optional<ListedLevel> level;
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
  for (const ListedLevel& level : AllLevels()) {
    const LevelAddress& at = level.address;
    const bool addressed = parts.size() > 1 && at.resourcesScene == parts[0] && at.resourcesLevel == ParseInt(parts[1]);
    if (parts.size() == 1 ? level.IsMeantBy(parts[0]) : addressed) return level;
  }
  throw std::invalid_argument("there is no such level");
}

Start ReadStart(std::string_view line, DriverOptions options) {
  const std::vector<std::string_view> words = Words(line);
  Start start{.save = std::string(words.at(1)), .options = std::move(options)};
  start.options.dataDir.clear();
  for (const std::string_view word : std::span(words).subspan(2)) {
    const std::string_view name = word.substr(0, word.find('='));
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
    if (!start.forklift) return;
    Player().items.ChangeUnlockData(kForklifts.Id(*start.forklift), kItemBought);
    Player().items.ChangeCurrentCustomization(kSlotForklift, *start.forklift);
  });
  if (start.gamepad) driver.ConnectGamepad();
  if (!start.scene.empty()) return driver.LaunchInto(start.scene);
  start.level ? LaunchLevel(driver, *start.level) : driver.Launch();
  if (start.allOrNothing) Player().run.bonuses._allOrNothing = true;
}

void WaitFor(Driver& driver, std::string_view name) {
  if (driver.WaitUntil([&] { return FindTouchTarget(name).has_value(); })) return;
  throw std::runtime_error(fmt::format("\"{}\" never came", name));
}

/// Takes the gamepad out of the autopilot's hands in the frame in which the object shows.
void LetAutopilotPlayTo(Driver& driver, std::string_view name) {
  struct Shown {};
  const int watch = driver.stepped.Subscribe([name] {
    if (FindTouchTarget(name)) throw Shown{};
  });
  try {
    PlayLevel(driver);
  } catch (const Shown&) {
    for (const Pad axis : {Pad::LeftX, Pad::RightX, Pad::RightY, Pad::LeftTrigger, Pad::RightTrigger}) {
      driver.SetPad(axis, 0);
    }
  }
  driver.stepped.Unsubscribe(watch);
  WaitFor(driver, name);
}

void ReadFile(const std::filesystem::path& file, std::vector<Tour>& tours) {
  std::ifstream stream(file);
  if (!stream) throw ContentError(file.filename().string(), "there is no such tour");
  const size_t first = tours.size();
  std::string line;
  for (int number = 1; std::getline(stream, line); ++number) {
    for (const std::string_view piece : Split(std::string_view(line).substr(0, line.find('#')), ';')) {
      const std::string_view command = Trim(piece);
      if (command.empty()) continue;
      if (command.starts_with("start ")) tours.push_back({file.stem().string(), {}});
      if (tours.size() == first) throw ContentError(file.filename().string(), number, "expected a start line");
      tours.back().lines.push_back({number, std::string(command)});
    }
  }
}

}  // namespace

std::vector<Tour> LoadTours(std::span<const std::string> files) {
  const std::filesystem::path folder = assets::Root() / "tours";
  std::set<std::filesystem::path> paths;
  for (const std::string& name : files) paths.insert(folder / (name + ".txt"));
  if (files.empty()) paths.insert(std::filesystem::directory_iterator(folder), {});
  std::vector<Tour> tours;
  for (const std::filesystem::path& path : paths) ReadFile(path, tours);
  return tours;
}

std::vector<std::string> RunTour(const Tour& tour, DriverOptions options,
                                 const std::function<void(Driver&, const std::string& screen)>& visit) {
  std::vector<std::string> faults;
  std::optional<Driver> driver;
  for (const auto& [number, text] : tour.lines) {
    try {
      const std::string_view word = Words(text).front();
      const std::string rest(Trim(std::string_view(text).substr(word.size())));
      if (word == "start") {
        const Start start = ReadStart(text, options);
        Launch(driver.emplace(start.options), start);
      } else if (word == "screen") {
        driver->Wait(kSettle);
        visit(*driver, rest);
      } else if (word == "until") {
        WaitFor(*driver, rest);
        driver->Wait(kSettle);
      } else if (word == "glimpse") {
        WaitFor(*driver, Words(rest).at(0));
        driver->Wait(kGlimpse);
        visit(*driver, std::string(Words(rest).at(1)));
      } else if (word == "autopilot-to") {
        LetAutopilotPlayTo(*driver, rest);
      } else {
        RunScript(*driver, text);
      }
    } catch (const std::exception& error) {
      faults.push_back(fmt::format("tours/{}.txt:{}: {}", tour.file, number, error.what()));
      break;
    }
  }
  if (driver) {
    driver->Quit();
    std::ranges::copy(driver->Faults(), std::back_inserter(faults));
  }
  return faults;
}

}  // namespace hn
