#include "playtest/script.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/text.h"
#include "playtest/autopilot/autopilot.h"
#include "playtest/screen.h"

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
    const auto words = Words(rest);
    const std::optional<T> value = index < words.size() ? parse(words[index]) : std::nullopt;
    if (!value) throw std::invalid_argument(fmt::format("argument {} is missing or not understood", index + 1));
    return *value;
  }

  float Number(std::size_t index) const { return Argument(index, ParseFloat); }
  Vec2 PixelFromTop(std::size_t index) const { return {Number(index), App().display.size.y - Number(index + 1)}; }
};

void PrintLook(const Line& line) {
  const nlohmann::ordered_json look{
      {"scene", Scenes().ActiveName()}, {"labels", VisibleLabels()}, {"buttons", TappableButtons()}};
  line.output += look.dump() + '\n';
}

void LetAutopilotPlay(const Line& line) {
  const Playthrough played = PlayLevel(line.driver);
  if (!played.finished) throw std::runtime_error(fmt::format("{}", fmt::join(played.problems, "; ")));
}

void MovePad(const Line& line) {
  line.driver.SetPad(line.Argument(0, PadNamed), line.Number(1));
  line.driver.Frames();
}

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

void RunCommand(Driver& driver, std::string_view command, std::string& output) try {
  const std::string_view word = Words(command).front();
  if (!kCommands.contains(word)) throw std::invalid_argument("there is no such command");
  kCommands.at(word)({driver, output, Trim(command.substr(word.size()))});
} catch (const std::exception& error) {
  throw std::runtime_error(fmt::format("{}: {}", command, error.what()));
}

}  // namespace

std::string RunScript(Driver& driver, std::string_view script) {
  std::string output;
  for (const std::string_view line : Split(script, '\n')) {
    for (const std::string_view command : Split(line.substr(0, line.find('#')), ';')) {
      if (!Trim(command).empty()) RunCommand(driver, Trim(command), output);
    }
  }
  return output;
}

}  // namespace hn
