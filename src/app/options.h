#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <variant>

#include "engine/core/math.h"

namespace hn {

struct LaunchOptions {
  std::filesystem::path dataDir;
  std::filesystem::path cloudDir;
  IVec2 window{1280, 720};
  bool fullscreen = false;
  bool developer = false;
};

/// The options, or the status to exit with once the help or the usage has been printed.
std::variant<LaunchOptions, int> ParseOptions(int argc, char** argv);

/// "1280x720".
std::optional<IVec2> ParseWindowSize(std::string_view text);

}  // namespace hn
