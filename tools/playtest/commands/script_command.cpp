#include <iostream>

#include "playtest/command.h"
#include "playtest/script.h"

namespace hn {
namespace {

bool Run(const CommandArguments& arguments) {
  Driver driver(arguments.driver);
  driver.Launch();
  for (std::string line; std::getline(std::cin, line);) std::cout << RunScript(driver, line) << std::flush;
  driver.Quit();
  return driver.Faults().empty();
}

}  // namespace

Command ScriptCommand() {
  return {.name = "script", .help = "Run commands from standard input, from the launch on", .run = Run};
}

}  // namespace hn
