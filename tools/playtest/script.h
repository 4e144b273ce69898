#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "playtest/driver.h"

namespace hn {

/// Runs commands, one a line or separated by ';', and returns what each `look` saw, a JSON object a line. Throws,
/// naming the command, when one is malformed or cannot be done. docs/playtest.md lists the commands.
std::string RunScript(Driver& driver, std::string_view script);

/// A script that may also `start` the game anew on a prepared save, as a tour does. Until it does, the game is
/// launched as a returning player's.
class ScriptRun {
public:
  explicit ScriptRun(DriverOptions options) : _options(std::move(options)) {}

  /// As `RunScript`.
  std::string Run(std::string_view script);
  /// Quits, and gives what game code threw in every run.
  std::vector<std::string> Finish();

private:
  Driver& Current();

  DriverOptions _options;
  std::optional<Driver> _driver;
  std::vector<std::string> _faults;
};

}  // namespace hn
