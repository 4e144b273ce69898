#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/ui/text/fonts.h"

namespace hn {

struct TextGlyph {
  ShapedGlyph shape;
  Font font = Font::kBold;
  std::optional<Color> color;
  bool struck = false;
  bool blank = false;
  bool endsLine = false;
  bool mayStartLine = false;
};

/// A text as a row of glyphs, not yet broken into lines.
struct ShapedText {
  std::vector<TextGlyph> glyphs;
  /// The characters that no font has.
  std::string missing;
};

/// A text as set in a rectangle.
struct TextLayout {
  struct Placed {
    TextGlyph glyph;
    Vec2 pen{0};  ///< On the baseline, from the rectangle's centre.
  };

  std::vector<Placed> glyphs;
  float fontSize = 0;
  int lines = 0;
  Vec2 extent{0};
  /// It had to shrink so far that it is hard to read.
  bool overflows = false;
  std::string missing;
};

/// `language` is a code such as "ja"; it decides capitals, glyph forms and line breaks.
ShapedText ShapeText(Fonts& fonts, std::string_view markup, const TextStyle& style, std::string_view language);

/// Sets the text at the largest size, up to `fontSize`, at which it fits `room` with no word broken.
TextLayout LayOutText(const ShapedText& text, float fontSize, Vec2 room, Vec2 align);

}  // namespace hn
