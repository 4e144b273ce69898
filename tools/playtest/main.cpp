/*
 * Turns the command line into one chosen command and its arguments. Shared options go straight
 * into the driver options, where one that is not given leaves its default, and a command's own
 * words and options go into CommandArguments. A command that returns false and one that throws
 * both end with exit code 1.
 */
#include <CLI/CLI.hpp>
#include <cstdio>

#include "app/options.h"
#include "engine/core/log.h"
#include "engine/platform/heap.h"
#include "playtest/command.h"

namespace hn {
namespace {

std::vector<Command> AllCommands() {
  return {
      BenchCommand(),  LayoutCommand(), LevelsCommand(), ModelsCommand(),
      MonkeyCommand(), PlanCommand(),   ScriptCommand(), ShotsCommand(),
  };
}

template <class T, class Parser>
void AddParsedOption(CLI::App& parser, const std::string& name, const std::string& example, T& target, Parser parse) {
  // Kept by the parser and called only during the parse, so it copies the name, the example and
  // the parse function, and refers to the target alone, which must live until then.
  const auto store = [=, &target](const std::string& text) {
    const std::optional<T> value = parse(text);
    if (!value) throw CLI::ValidationError(name, "expected something like " + example);
    target = *value;
  };
  parser.add_option_function<std::string>(name, store, "Such as " + example);
}

int Run(int argc, char** argv) {
  CommandArguments arguments;
  DriverOptions& driver = arguments.driver;
  CLI::App parser("Plays, sees and measures Hollinar with no one at the screen", "hollinar-playtest");
  parser.failure_message(CLI::FailureMessage::help);
  // Set before the subcommands are added, as they inherit it: shared options such as --seed may
  // then also follow the command's name.
  parser.require_subcommand(1)->fallthrough();
  parser.add_option("--data-dir", driver.dataDir, "In place of a temporary data folder");
  parser.add_option("--cloud-dir", driver.cloudDir, "The games service's folder");
  parser.add_option("--seed", driver.seed, "Of the random generator");
  parser.add_option("--language", driver.language, "By its place in the list, from 0");
  parser.add_flag("--developer", driver.developer, "Allow the developer menu");
  parser.add_flag_callback(
      "--verbose", [] { log::SetLevel(log::Level::Info); }, "Print the game's whole log");
  AddParsedOption(parser, "--window", "1280x720", driver.window, ParseWindowSize);
  AddParsedOption(parser, "--date", "2026-12-26T10:00", driver.date, ParseDate);

  // Has to outlive the parse, because the option callbacks below refer to the strings inside it.
  const std::vector<Command> commands = AllCommands();
  for (const Command& command : commands) {
    CLI::App& own = *parser.add_subcommand(command.name, command.help);
    if (!command.words.empty()) own.add_option(command.words, arguments.words);
    for (const std::string& option : command.options) {
      own.add_option_function<std::string>(option,
                                           [&](const std::string& value) { arguments.options[option] = value; });
    }
  }
  // Returns from Run on a parse error or a call for help, so past it exactly one command has been
  // chosen.
  CLI11_PARSE(parser, argc, argv);

  const std::string chosen = parser.get_subcommands().front()->get_name();
  return std::ranges::find(commands, chosen, &Command::name)->run(arguments) ? 0 : 1;
}

}  // namespace
}  // namespace hn

int main(int argc, char** argv) try {
  hn::TuneHeap();
  return hn::Run(argc, argv);
} catch (const std::exception& error) {
  std::fprintf(stderr, "hollinar-playtest: %s\n", error.what());
  return 1;
}
