#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/render/data_lines.h"

namespace hn {

/// What the words of a model's line can refer to: parameters, and which copy is being made.
struct ModelScope {
  std::map<std::string, std::string, std::less<>> values;
  int copy = 0;

  /// The word with its list entry chosen and its $names replaced.
  std::string Text(std::string_view word, const DataLine& line) const;
  /// The same, worked out as a sum.
  float Number(std::string_view word, const DataLine& line) const;
  /// As Text, but a sum is worked out, so that it can be used in another.
  std::string Value(std::string_view word, const DataLine& line) const;
  /// Whether the word is a number or a sum rather than a name.
  bool IsNumber(std::string_view word, const DataLine& line) const;
};

}  // namespace hn
