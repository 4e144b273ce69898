/*
 * Turns the text of a playtest script into calls on a Driver. ForEachCommand cuts the text into
 * trimmed commands, and RunCommand looks up the first word in kCommands and hands over the rest as
 * a Line. RunScript works on a driver that the caller owns, while ScriptRun owns its driver,
 * launches it on demand and replaces it at `start`. The first command that throws ends the script,
 * so those after it do not run.
 */
#include "playtest/script.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "engine/core/text.h"
#include "playtest/autopilot/autopilot.h"
#include "playtest/screen.h"
#include "playtest/start.h"

namespace hn {
namespace {

/// One command with what it needs to run.
struct Line {
  Driver& driver;
  std::string& output;
  /// All that follows the command's word: names and files may hold spaces.
  std::string_view rest;

  template <class T>
  T Argument(std::size_t index, std::optional<T> (*parse)(std::string_view)) const {
    // The index counts from 0 but the message from 1: "drag 10 20 30" lacks index 3 and reports
    // argument 4.
    const auto words = Words(rest);
    const std::optional<T> value = index < words.size() ? parse(words[index]) : std::nullopt;
    if (!value) throw std::invalid_argument(fmt::format("argument {} is missing or not understood", index + 1));
    return *value;
  }

  float Number(std::size_t index) const { return Argument(index, ParseFloat); }
  // Scripts count y from the top, touch positions from the bottom: on a display 720 high, y 100
  // becomes 620.
  Vec2 PixelFromTop(std::size_t index) const { return {Number(index), App().display.size.y - Number(index + 1)}; }
};

void PrintLook(const Line& line) {
  const nlohmann::ordered_json look{
      {"scene", Scenes().ActiveName()}, {"labels", VisibleLabels()}, {"buttons", TappableButtons()}};
  line.output += look.dump() + '\n';
}

void LetAutopilotPlay(const Line& line) {
  const Playthrough played = PlayLevel(line.driver);
  // PlayLevel returns its problems, so they are thrown here to stop the script as any other failed
  // command does.
  if (!played.finished) throw std::runtime_error(fmt::format("{}", fmt::join(played.problems, "; ")));
}

void MovePad(const Line& line) {
  line.driver.SetPad(line.Argument(0, PadNamed), line.Number(1));
  line.driver.Frames();
}

// `start` is not among these because it replaces the driver itself, which only ScriptRun can do;
// RunScript rejects it as unknown. `relaunch` keeps the same driver.
const std::map<std::string_view, void (*)(const Line&)> kCommands{
    {"wait", [](const Line& line) { line.driver.Wait(line.Number(0)); }},
    {"tap", [](const Line& line) { line.driver.Tap(line.rest); }},
    {"hold", [](const Line& line) { line.driver.Hold(line.rest); }},
    {"release", [](const Line& line) { line.driver.Release(line.rest); }},
    {"drag", [](const Line& line) { line.driver.Drag(line.PixelFromTop(0), line.PixelFromTop(2)); }},
    {"key", [](const Line& line) { line.driver.Press(line.Argument(0, KeyNamed), line.Number(1)); }},
    {"pad", MovePad},
    {"shot", [](const Line& line) { line.driver.Shot(line.rest); }},
    {"autopilot", LetAutopilotPlay},
    {"look", PrintLook},
    {"relaunch", [](const Line& line) { line.driver.Launch(); }},
};

// Needs a trimmed command that is not empty, as ForEachCommand gives: front() wants a word, and
// the cut at word.size() counts from the first character.
void RunCommand(Driver& driver, std::string_view command, std::string& output) {
  const std::string_view word = Words(command).front();
  if (!kCommands.contains(word)) throw std::invalid_argument("there is no such command");
  kCommands.at(word)({driver, output, Trim(command.substr(word.size()))});
}

/// Calls `run` with each command of the script, and names the command in what it throws.
template <class Run>
void ForEachCommand(std::string_view script, const Run& run) {
  for (const std::string_view line : Split(script, '\n')) {
    // The comment goes before the split at ';', so "tap Play # now; wait 1" leaves only the tap.
    for (const std::string_view piece : Split(line.substr(0, line.find('#')), ';')) {
      const std::string_view command = Trim(piece);
      if (command.empty()) continue;
      try {
        run(command);
      } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", command, error.what()));
      }
    }
  }
}

}  // namespace

std::string RunScript(Driver& driver, std::string_view script) {
  std::string output;
  ForEachCommand(script, [&](std::string_view command) { RunCommand(driver, command, output); });
  return output;
}

std::string ScriptRun::Run(std::string_view script) {
  std::string output;
  ForEachCommand(script, [&](std::string_view command) {
    if (Words(command).front() != "start") return RunCommand(Current(), command, output);
    // Finish empties _faults as it returns them, so they are put back to last until the caller's
    // own Finish.
    if (_driver) std::ranges::copy(Finish(), std::back_inserter(_faults));
    StartFromLine(_driver, command, _options);
  });
  return output;
}

std::vector<std::string> ScriptRun::Finish() {
  if (!_driver) return std::exchange(_faults, {});
  _driver->Quit();
  std::ranges::copy(_driver->Faults(), std::back_inserter(_faults));
  _driver.reset();
  return std::exchange(_faults, {});
}

Driver& ScriptRun::Current() {
  // Launching waits for the first command that needs a driver, so a script that opens with `start`
  // launches no other run before it.
  if (!_driver) _driver.emplace(_options).Launch();
  return *_driver;
}

}  // namespace hn
