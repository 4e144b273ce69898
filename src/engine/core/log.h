#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace hn::log {

enum class Level { Info, Warn, Error, Off };

void Write(Level level, std::string_view line);

/// Lines below `level` are not printed. Only errors are, until this is called.
void SetLevel(Level level);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warn(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warn, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// While it lives, this thread's lines are kept here instead of being printed.
class Capture {
public:
  Capture();
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;

  /// How many lines contain `text`.
  int Count(std::string_view text) const;

  std::vector<std::string> lines;

private:
  Capture* _outer;
};

}  // namespace hn::log
