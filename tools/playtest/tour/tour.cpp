/*
 * Loads tours from text files and plays them. ReadFile splits each file into tours at its `start`
 * lines, and RunTour carries out one tour step by step, handling the tour's own words itself and
 * passing all others to RunScript. The `visit` callback runs while the driver stands at the screen
 * in question. A failed step ends its tour, but the driver still quits and its faults are
 * gathered.
 */
#include "playtest/tour/tour.h"

#include <algorithm>
#include <fstream>
#include <set>

#include "engine/core/assets.h"
#include "engine/core/content_error.h"
#include "engine/core/text.h"
#include "playtest/autopilot/autopilot.h"
#include "playtest/screen.h"
#include "playtest/script.h"
#include "playtest/start.h"

namespace hn {
namespace {

/// Longer than any screen's entrance.
constexpr float kSettle = 0.8f;
/// By then a banner is in the middle of the screen.
constexpr float kGlimpse = 0.6f;

void WaitFor(Driver& driver, std::string_view name) {
  if (driver.WaitUntil([&] { return FindTouchTarget(name).has_value(); })) return;
  throw std::runtime_error(fmt::format("\"{}\" never came", name));
}

/// Takes the gamepad out of the autopilot's hands in the frame in which the object shows.
void LetAutopilotPlayTo(Driver& driver, std::string_view name) {
  struct Shown {};
  const int watch = driver.stepped.Subscribe([name] {
    // Throwing is the way out of PlayLevel in the middle of a level. Shown is no std::exception,
    // so a handler for those does not take it for an error.
    if (FindTouchTarget(name)) throw Shown{};
  });
  try {
    PlayLevel(driver);
  } catch (const Shown&) {
    // PlayLevel was cut short and may have left these axes deflected, so they are set back to 0.
    for (const Pad axis : {Pad::LeftX, Pad::RightX, Pad::RightY, Pad::LeftTrigger, Pad::RightTrigger}) {
      driver.SetPad(axis, 0);
    }
  }
  driver.stepped.Unsubscribe(watch);
  // Also covers a level that ended before the object showed: it gets one more wait, and then the
  // step fails.
  WaitFor(driver, name);
}

void ReadFile(const std::filesystem::path& file, std::vector<Tour>& tours) {
  std::ifstream stream(file);
  if (!stream) throw ContentError(file.filename().string(), "there is no such tour");
  // `tours` may already hold those of other files. While its size is still `first`, this file has
  // had no `start`, and its line would otherwise land in another file's tour.
  const size_t first = tours.size();
  std::string line;
  // Blank and comment lines count too, so the number matches the file when RunTour reports a step.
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
  // The set drops names given twice and sorts the paths, so the order depends neither on the
  // arguments nor on the directory.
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
  // Empty until the `start` line, which ReadFile puts first in each tour; the other steps
  // dereference it unchecked.
  std::optional<Driver> driver;
  for (const auto& [number, text] : tour.lines) {
    try {
      const std::string_view word = Words(text).front();
      const std::string rest(Trim(std::string_view(text).substr(word.size())));
      if (word == "start") {
        StartFromLine(driver, text, options);
      } else if (word == "screen") {
        driver->Wait(kSettle);
        visit(*driver, rest);
      } else if (word == "until") {
        WaitFor(*driver, rest);
        driver->Wait(kSettle);
      } else if (word == "glimpse") {
        // "glimpse Banner won" waits for "Banner" and visits "won", so neither may hold a space,
        // unlike the name after `until`.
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
      // Later steps build on this one, so the tour ends here.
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
