/*
 * Turns marked-up text into placed glyphs in two stages. ShapeText parses the markup, splits the
 * text into runs of one font and shapes them into glyphs measured in ems. LayOutText breaks those
 * glyphs into lines, shrinks the font size until they fit the room, and places them around the
 * room's centre. Since the glyphs do not depend on the size, each smaller size only needs new line
 * breaks.
 */
#include "engine/ui/text/text_layout.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>

#include "engine/ui/text/markup.h"

namespace hn {
namespace {

// In ems.
constexpr float kLineHeight = 1.22f;
constexpr float kCapitalHeight = 0.727f;

constexpr float kShrinkStep = 0.96f;
constexpr float kSmallestReadable = 18;
constexpr float kSmallest = 2;
/// Absorbs rounding, so a label that took its width from its text still holds that text.
constexpr float kSlack = 0.01f;

// A half-open range of glyphs; the width is in ems and leaves out blanks at the end.
struct Line {
  size_t start = 0;
  size_t end = 0;
  float width = 0;
};

/// Fills each line as far as `room` allows. A word that is wider gets a line of its own.
std::vector<Line> BreakLines(const std::vector<TextGlyph>& glyphs, float room) {
  // There is at least one line from the start, which the maximum taken in Extent relies on.
  std::vector<Line> lines{{}};
  float pen = 0;
  for (size_t start = 0, end = 0; start < glyphs.size(); start = end) {
    float advance = 0;
    float width = 0;  // Without the blanks that follow the word.
    do {
      advance += glyphs[end].shape.advance;
      if (!glyphs[end].blank) width = advance;
      ++end;
    } while (end < glyphs.size() && !glyphs[end].mayStartLine);

    // A word too wide for the room stays on a line that is still empty. Blanks after the word do
    // not count, so a word of 4 after a pen of 6 fits a room of 10.
    if (pen > 0 && pen + width > room) {
      lines.push_back({start, start, 0});
      pen = 0;
    }
    lines.back().end = end;
    if (width > 0) lines.back().width = pen + width;
    pen += advance;
    // A line break at the very end of the text adds no empty line.
    if (glyphs[end - 1].endsLine && end < glyphs.size()) {
      lines.push_back({end, end, 0});
      pen = 0;
    }
  }
  return lines;
}

/// As many lines, but as even as they can be: centred text with one word left over looks lopsided.
std::vector<Line> Balanced(const std::vector<TextGlyph>& glyphs, std::vector<Line> lines) {
  while (lines.size() > 1) {
    const float widest = std::ranges::max(lines, {}, &Line::width).width;
    // Asks for slightly less than the widest line. Words of 4, 4 and 1 in a room of 8, blanks
    // aside, first break as 8 and 1, then as 4 and 5; the next try needs three lines and is
    // discarded.
    std::vector<Line> narrower = BreakLines(glyphs, widest - kSlack);
    if (narrower.size() != lines.size() || std::ranges::max(narrower, {}, &Line::width).width >= widest) break;
    lines = std::move(narrower);
  }
  return lines;
}

Vec2 Extent(const std::vector<Line>& lines) {
  // The first line is 1 em high and each further one adds 1.22, so three lines take 3.44.
  return {std::ranges::max(lines, {}, &Line::width).width, 1 + kLineHeight * static_cast<float>(lines.size() - 1)};
}

}  // namespace

ShapedText ShapeText(Fonts& fonts, std::string_view markup, const TextStyle& style, std::string_view language) {
  const std::vector<TextSpan> spans = ParseMarkup(markup);
  icu::UnicodeString unicode;
  std::vector<const TextSpan*> spanAt;
  for (const TextSpan& span : spans) {
    icu::UnicodeString piece = icu::UnicodeString::fromUTF8(span.text);
    if (style.capitals) piece.toUpper(icu::Locale(std::string(language).c_str()));
    unicode += piece;
    // One entry per UTF-16 unit, the unit clusters count in. The length is read after
    // capitalising, which can change it: "ß" becomes "SS".
    spanAt.resize(static_cast<size_t>(unicode.length()), &span);
  }
  ShapedText shaped;
  if (unicode.isEmpty()) return shaped;

  const std::u16string_view text(unicode.getBuffer(), spanAt.size());
  // Gives the whole character for either half of a surrogate pair, so a font run never splits one.
  const auto characterAt = [&](size_t at) { return unicode.char32At(static_cast<int32_t>(at)); };
  const auto fontAt = [&](size_t at) {
    return fonts.FontFor(static_cast<char32_t>(characterAt(at)), style.weight, language);
  };
  const std::vector<bool> lineStarts = fonts.LineStarts(text, language);
  const bool isClock = std::ranges::all_of(text, [](char16_t unit) { return u_isdigit(unit) || unit == u':'; });

  for (size_t start = 0, end = 0; start < text.size(); start = end) {
    const Font font = fontAt(start);
    while (end < text.size() && fontAt(end) == font) ++end;
    for (const ShapedGlyph& shape : fonts.Shape(font, text, start, end, isClock)) {
      const UChar32 character = characterAt(shape.cluster);
      // When one character yields several glyphs, only the first may start a line.
      const bool sameCharacter = !shaped.glyphs.empty() && shaped.glyphs.back().shape.cluster == shape.cluster;
      shaped.glyphs.push_back({.shape = shape,
                               .font = font,
                               .color = spanAt[shape.cluster]->color,
                               .struck = spanAt[shape.cluster]->struck,
                               .blank = u_isUWhiteSpace(character) != 0,
                               .endsLine = character == '\n',
                               .mayStartLine = lineStarts[shape.cluster] && !sameCharacter});
      if (shape.index == 0 && !shaped.glyphs.back().blank) icu::UnicodeString(character).toUTF8String(shaped.missing);
    }
  }
  return shaped;
}

TextLayout LayOutText(const ShapedText& text, float fontSize, Vec2 room, Vec2 align) {
  TextLayout layout;
  layout.missing = text.missing;
  layout.fontSize = fontSize;
  if (text.glyphs.empty()) return layout;

  std::vector<Line> lines;
  for (;; layout.fontSize *= kShrinkStep) {
    lines = BreakLines(text.glyphs, (room.x + kSlack) / layout.fontSize);
    const Vec2 extent = Extent(lines) * layout.fontSize;
    // The width needs its own test, as BreakLines lets a single wide word exceed the room.
    const bool fits = extent.x <= room.x + kSlack && extent.y <= room.y + kSlack;
    if (fits || layout.fontSize < kSmallest) break;
  }
  if (align.x == 0) lines = Balanced(text.glyphs, std::move(lines));
  layout.extent = Extent(lines) * layout.fontSize;
  layout.lines = static_cast<int>(lines.size());
  // Text asked for at 14 that fits at 14 does not overflow; text asked for at 30 does once it
  // falls below 18.
  layout.overflows = layout.fontSize < std::min(fontSize, kSmallestReadable);

  // A line's capitals are centred within its em, which is what the eye takes for centred.
  const float top = align.y * (room.y - layout.extent.y) / 2 + layout.extent.y / 2;
  float baseline = top - layout.fontSize * (1 + kCapitalHeight) / 2;
  for (const Line& line : lines) {
    const float width = line.width * layout.fontSize;
    // In a room of 100 a line of 40 starts at -50 for an alignment of -1, at -20 for 0 and at 10
    // for 1.
    const float left = align.x * (room.x - width) / 2 - width / 2;
    float pen = 0;
    for (size_t i = line.start; i < line.end && pen < line.width + kSlack; ++i) {
      const TextGlyph& glyph = text.glyphs[i];
      // Blanks past the line's width are left out.
      if (glyph.blank && pen > line.width - kSlack) break;
      layout.glyphs.push_back({glyph, {left + pen * layout.fontSize, baseline}});
      pen += glyph.shape.advance;
    }
    baseline -= kLineHeight * layout.fontSize;
  }
  return layout;
}

}  // namespace hn
