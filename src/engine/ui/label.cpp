/*
 * Turns a text or a localisation key into painted glyphs in cached steps: Text() resolves the
 * string, Shaped() shapes it, and a Setting lays it out for one room and alignment. The const
 * methods do this on demand through mutable fields, so the setters only drop what is stale.
 * PreferredSize() and painting share the shaped text but keep a layout each, as they may ask for
 * different rooms.
 */
#include "engine/ui/label.h"

#include "engine/scene/application.h"
#include "engine/ui/draw/painter.h"
#include "engine/ui/localization.h"
#include "engine/ui/placement.h"
#include "engine/ui/text/markup.h"
#include "engine/ui/text/text_layout.h"

namespace hn {
namespace {

constexpr Color kOutline{0.07f, 0.08f, 0.12f, 1};
constexpr Color kShadow{0.02f, 0.03f, 0.07f, 0.4f};
constexpr float kEndless = 1e5f;
// In ems.
constexpr float kStrikeHeight = 0.27f;
constexpr float kStrikeWidth = 0.08f;

/// A layout, and what it was made for.
struct Setting {
  // Compares only room and alignment. A new text or font size needs a fresh Setting, which
  // Shaped() provides by replacing the whole Cache.
  const TextLayout& For(const ShapedText& text, float fontSize, Vec2 wantedRoom, Vec2 wantedAlign) {
    if (room != wantedRoom || align != wantedAlign) layout = LayOutText(text, fontSize, wantedRoom, wantedAlign);
    room = wantedRoom;
    align = wantedAlign;
    return layout;
  }

  // Unlike any ordinary room, so the first call lays the text out.
  Vec2 room{-1};
  Vec2 align{0};
  TextLayout layout;
};

}  // namespace

struct Label::Cache {
  TextStyle style;
  int language = 0;
  ShapedText text;
  Setting measured;
  Setting shown;
};

void Label::SetText(std::string text) {
  // Cleared before the comparison, so that even an unchanged text stops following the language.
  _key.clear();
  if (text == _text) return;
  _text = std::move(text);
  _cache.reset();
}

void Label::SetKey(std::string key) {
  if (key.empty()) return SetText("");
  if (key == _key) return;
  _key = std::move(key);
  // Matches no language index, so the next Text() looks the key up and drops the old shaping.
  _textLanguage = -1;
}

const std::string& Label::Text() const {
  if (_key.empty()) return _text;
  Localization& localization = App().Get<Localization>();
  if (_textLanguage != localization.LanguageIndex()) {
    _textLanguage = localization.LanguageIndex();
    _text = localization.Get(_key);
    _cache.reset();
  }
  return _text;
}

std::string Label::PlainText() const {
  std::string plain;
  for (const TextSpan& span : ParseMarkup(Text())) plain += span.text;
  return plain;
}

Label::Cache& Label::Shaped() const {
  // Has to come before the test of _cache, because Text() resets it when the key or the language
  // has changed.
  const std::string& text = Text();
  const Localization& localization = App().Get<Localization>();
  if (!_cache || _cache->style != style || _cache->language != localization.LanguageIndex()) {
    _cache =
        std::make_shared<Cache>(Cache{style, localization.LanguageIndex(),
                                      ShapeText(App().Get<Fonts>(), text, style, localization.CurrentLanguage().code)});
  }
  return *_cache;
}

const TextLayout& Label::LayoutIn(Vec2 actualSize) const {
  Cache& cache = Shaped();
  return cache.shown.For(cache.text, style.size, actualSize, align);
}

Vec2 Label::PreferredSize() const {
  if (grow == Grow::kNone) return size;
  Cache& cache = Shaped();
  if (grow == Grow::kWidth) return {cache.measured.For(cache.text, style.size, size, kCentre).extent.x, size.y};

  // A grid is as large as its children, so one of them cannot take its width from it.
  const Object* parent = Owner().Parent();
  const bool spans = stretchX && parent && !(parent->Get<Widget>() && parent->Get<Widget>()->HugsChildren());
  // A parent 400 wide with 20 and 30 taken off its sides leaves 350 to wrap in.
  const float width = spans ? SizeOf(*parent).x - stretchX->low - stretchX->high : size.x;
  // With practically endless height, the number of lines never forces the font to shrink.
  return {width, cache.measured.For(cache.text, style.size, {width, kEndless}, kCentre).extent.y};
}

void Label::Paint(Painter& painter, Vec2 actualSize) const {
  const TextLayout& layout = LayoutIn(actualSize);
  const float em = layout.fontSize;
  // Outline and shadow are given for the full font size and shrink with the text: an outline of 3
  // at size 40 becomes 1.5 when the text is set at 20.
  const float outline = style.outline * em / style.size;
  // Each pass paints the whole text, so no glyph's outline or shadow can cover the face of its
  // neighbour.
  const auto paintAll = [&](float drop, float thickening, const auto& colorOf) {
    for (const auto& [glyph, pen] : layout.glyphs) {
      const Vec2 at = pen - Vec2(0, drop);
      const Color ink = colorOf(glyph);
      if (!glyph.blank) painter.Glyph(glyph.font, glyph.shape.index, at + glyph.shape.offset * em, em, thickening, ink);
      if (!glyph.struck) continue;
      const Vec2 strike = at + Vec2(0, kStrikeHeight * em);
      painter.Rectangle({strike, strike + Vec2(glyph.shape.advance, kStrikeWidth) * em}, ink);
    }
  };
  // Dark text stands on a light face, where a dark copy would only smear it.
  if (style.shadow > 0 && color.r + color.g + color.b > 1) {
    const Color shadow = outline > 0 ? kOutline : kShadow;
    paintAll(style.shadow * em / style.size, outline, [&](auto&) { return shadow.WithAlpha(shadow.a * color.a); });
  }
  if (outline > 0) paintAll(0, outline, [&](auto&) { return kOutline.WithAlpha(color.a); });
  // A colour from markup replaces the label's, but the alpha is still the label's, so coloured
  // words fade with the rest.
  paintAll(0, 0, [&](const TextGlyph& glyph) { return glyph.color.value_or(color).WithAlpha(color.a); });
}

}  // namespace hn
