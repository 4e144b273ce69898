#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace hn {

/// A stretch of text of one look.
struct TextSpan {
  std::string text;
  std::optional<Color> color;
  bool struck = false;
};

/// Reads `[RRGGBB]`, `[-]`, `[s]` and `[/s]`. Colours nest; any other bracket is ordinary text.
std::vector<TextSpan> ParseMarkup(std::string_view text);

}  // namespace hn
