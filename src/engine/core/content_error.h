#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string_view>

namespace hn {

/// A mistake in an asset. Its message reads "file:line: reason".
class ContentError : public std::runtime_error {
public:
  ContentError(std::string_view file, int line, std::string_view reason)
      : std::runtime_error(fmt::format("{}:{}: {}", file, line, reason)) {}
  ContentError(std::string_view file, std::string_view reason)
      : std::runtime_error(fmt::format("{}: {}", file, reason)) {}
};

}  // namespace hn
