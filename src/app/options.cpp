/*
 * Builds the launch options from defaults, environment and command line, and turns a parse error
 * into an exit status.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "engine/core/text.h"

namespace hn {
namespace {

std::filesystem::path DefaultDataDir() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // Only an absolute path counts. An empty or relative value falls through to HOME, and without
  // HOME the folder lies under the working directory.
  if (dataHome && *dataHome == '/') return std::filesystem::path(dataHome) / "hollinar";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home ? home : ".") / ".local/share/hollinar";
}

}  // namespace

std::optional<IVec2> ParseWindowSize(std::string_view text) {
  const auto sides = Split(text, 'x');
  // A side that is no number becomes 0, which the range check refuses. "1280" alone gives 1280 for
  // both front and back, so the number of sides has to be checked as well.
  const IVec2 size(ParseInt(sides.front()).value_or(0), ParseInt(sides.back()).value_or(0));
  if (sides.size() != 2 || size != glm::clamp(size, 64, 8192)) return std::nullopt;
  return size;
}

std::variant<LaunchOptions, int> ParseOptions(int argc, char** argv) {
  LaunchOptions options{.dataDir = DefaultDataDir()};
  std::string window = "1280x720";

  CLI::App parser("Hollinar, a forklift game", "hollinar");
  parser.failure_message(CLI::FailureMessage::help);
  parser.add_option("--data-dir", options.dataDir, "Where the save and the preferences are kept")->type_name("DIR");
  parser.add_option("--cloud-dir", options.cloudDir, "The games service's folder; share it to share progress")
      ->type_name("DIR");
  parser.add_option("--window", window, "The window's size")->type_name("WxH")->check([](const std::string& text) {
    return ParseWindowSize(text) ? "" : "expected a size such as 1280x720";
  });
  parser.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
  parser.add_flag("--developer", options.developer, "Allow the developer menu, and print the whole log");
  try {
    parser.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // exit() prints the message and gives 0 for a help request; every other code is folded into 2.
    return parser.exit(error) == 0 ? 0 : 2;
  }

  // Always holds a value: the default parses, and the option's check has refused any text that
  // does not.
  options.window = *ParseWindowSize(window);
  // The save's second copy is the folder's own path with an ending, so that path must end in the folder's name.
  options.dataDir = (std::filesystem::absolute(options.dataDir) / "").lexically_normal().parent_path();
  return options;
}

}  // namespace hn
