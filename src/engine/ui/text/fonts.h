#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/text/text_style.h"

namespace hn {

enum class Font : uint8_t { kMedium, kBold, kBlack, kJapanese, kChinese, kIcons };

/// Lengths are in ems, so one shaping serves every size.
struct ShapedGlyph {
  uint32_t index = 0;    ///< 0 when the font lacks the character.
  uint32_t cluster = 0;  ///< Where its character starts in the text.
  float advance = 0;
  Vec2 offset{0};
};

/// Coverage, a byte a pixel, the top row first.
struct Bitmap {
  int width = 0;
  int height = 0;
  /// The top left corner, in pixels from the origin of what it shows; y is up.
  Vec2 corner{0};
  std::vector<uint8_t> pixels;
};

/// The run's typefaces, each opened when it is first needed.
class Fonts {
public:
  Fonts();
  ~Fonts();

  /// Inter where it has the character, and else Noto in the forms of the language (a code such as "zh").
  Font FontFor(char32_t character, FontWeight weight, std::string_view language);
  /// Shapes `text[start, end)`. With `evenDigits` all digits are equally wide, so a counter does not jitter.
  std::vector<ShapedGlyph> Shape(Font font, std::u16string_view text, size_t start, size_t end, bool evenDigits);
  /// For each position of the text, whether a line may start there.
  std::vector<bool> LineStarts(std::u16string_view text, std::string_view language);

  std::optional<uint32_t> IconGlyph(const std::string& name);
  /// The glyph with an em of `pixels`, thickened all round by `outline` pixels.
  Bitmap Rasterize(Font font, uint32_t glyph, int pixels, float outline);

private:
  struct State;
  std::unique_ptr<State> _state;
};

}  // namespace hn
