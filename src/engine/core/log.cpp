/*
 * Sends each line to the calling thread's innermost Capture or, when there is none, to a coloured
 * stderr logger made on first use. Captures chain through _outer, so they nest and must end in the
 * reverse order of their creation.
 */
#include "engine/core/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <utility>

namespace hn::log {
namespace {

thread_local Capture* capture = nullptr;

spdlog::level::level_enum ToSpdlog(Level level) {
  // Indexed by Level, so the order must match the enum.
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err,
                                                   spdlog::level::off};
  return kLevels[static_cast<int>(level)];
}

spdlog::logger& Logger() {
  static const auto logger = [] {
    // Registering a name twice throws in spdlog; the static initialiser makes this run once.
    auto made = spdlog::stderr_color_mt("hollinar");
    made->set_pattern("%T.%e %^%l%$ %v");
    made->set_level(spdlog::level::err);
    return made;
  }();
  return *logger;
}

}  // namespace

void Write(Level level, std::string_view line) {
  // Captured lines skip the level filter, so Info lines are kept even while only errors print.
  if (capture) {
    capture->lines.emplace_back(line);
  } else {
    Logger().log(ToSpdlog(level), line);
  }
}

void SetLevel(Level level) { Logger().set_level(ToSpdlog(level)); }

Capture::Capture() : _outer(std::exchange(capture, this)) {}

Capture::~Capture() { capture = _outer; }

// Counts lines, not occurrences: a line holding the text twice adds one.
int Capture::Count(std::string_view text) const {
  return static_cast<int>(std::ranges::count_if(lines, [&](const auto& line) { return line.find(text) != line.npos; }));
}

}  // namespace hn::log
