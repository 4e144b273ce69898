/*
 * Cuts marked-up text into spans from front to back: a tag changes the colour stack or the strike
 * and is dropped, while other bytes join the last span.
 */
#include "engine/ui/text/markup.h"

#include <charconv>
#include <cstdint>

namespace hn {
namespace {

constexpr size_t kColorTagLength = 8;

std::optional<Color> ColorTagAt(std::string_view text) {
  if (text.size() < kColorTagLength || text.front() != '[' || text[kColorTagLength - 1] != ']') return std::nullopt;
  const char* end = text.data() + kColorTagLength - 1;
  uint32_t rgb = 0;
  // Parsing must stop exactly at the bracket, so `[12345g]` stays text.
  if (std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) return std::nullopt;
  return Color::Hex(rgb);
}

}  // namespace

std::vector<TextSpan> ParseMarkup(std::string_view text) {
  std::vector<TextSpan> spans;
  std::vector<Color> colors;
  bool struck = false;
  bool lookChanged = true;
  while (!text.empty()) {
    if (const std::optional<Color> color = ColorTagAt(text)) {
      colors.push_back(*color);
    } else if (text.starts_with("[-]")) {
      // A surplus `[-]` is dropped without effect.
      if (!colors.empty()) colors.pop_back();
    } else if (text.starts_with("[s]") || text.starts_with("[/s]")) {
      struck = text[1] == 's';
    } else {
      // Opened only once text follows, so tags alone give no span.
      if (lookChanged) spans.push_back({"", colors.empty() ? std::nullopt : std::optional(colors.back()), struck});
      lookChanged = false;
      spans.back().text += text.front();
      text.remove_prefix(1);
      continue;
    }
    lookChanged = true;
    text.remove_prefix(text.find(']') + 1);
  }
  return spans;
}

}  // namespace hn
