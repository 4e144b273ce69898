#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "playtest/driver.h"

namespace hn {

/// What follows a command's name on the command line.
struct CommandArguments {
  DriverOptions driver;
  std::vector<std::string> words;
  /// The command's own options that were given, by name: "--minutes".
  std::map<std::string, std::string> options;

  /// Throws when the option's value is no number.
  float Number(const std::string& option, float fallback) const;
};

/// One command of the tool. `run` prints JSON, an object a line, and tells whether its checks passed.
struct Command {
  std::string name;
  std::string help;
  /// What its plain words are, for the usage: "DIR". Empty when it takes none.
  std::string words;
  /// Its own options, each of which takes a value.
  std::vector<std::string> options;
  std::function<bool(const CommandArguments&)> run;
};

Command BenchCommand();
Command LayoutCommand();
Command LevelsCommand();
Command ModelsCommand();
Command MonkeyCommand();
Command PlanCommand();
Command ScriptCommand();
Command ShotsCommand();

}  // namespace hn
