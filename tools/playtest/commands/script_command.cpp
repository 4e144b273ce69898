/*
 * Feeds each line of standard input to one script run and prints its answer at once; faults found
 * at the end become a last JSON line and a failing result.
 */
#include <iostream>
#include <nlohmann/json.hpp>

#include "playtest/command.h"
#include "playtest/script.h"

namespace hn {
namespace {

bool Run(const CommandArguments& arguments) {
  ScriptRun script(arguments.driver);
  for (std::string line; std::getline(std::cin, line);) std::cout << script.Run(line) << std::flush;
  const std::vector<std::string> faults = script.Finish();
  if (!faults.empty()) std::cout << nlohmann::json{{"faults", faults}}.dump() << '\n';
  return faults.empty();
}

}  // namespace

Command ScriptCommand() {
  return {.name = "script", .help = "Run commands from standard input, from the launch on", .run = Run};
}

}  // namespace hn
