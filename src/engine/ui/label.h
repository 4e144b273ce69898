#pragma once

#include <memory>
#include <string>

#include "engine/ui/text/text_style.h"
#include "engine/ui/widget.h"

namespace hn {

struct TextLayout;

/// Text that wraps within its rectangle and shrinks until it fits: it is never cut off.
/// Markup: `[FFCF30]` starts a colour and `[-]` ends it; `[s]` and `[/s]` strike through.
class Label : public Widget {
public:
  enum class Grow {
    kNone,
    kWidth,   ///< As wide as its text, `size.x` at most: for rows of things.
    kHeight,  ///< As high as its text at the full font size: for long texts in a scroll view.
  };

  TextStyle style;
  /// Where the text sits in the rectangle: kLeft, kCentre, kTopLeft...
  Vec2 align = kCentre;
  Grow grow = Grow::kNone;

  /// Shows the text as it stands, and lets go of any key.
  void SetText(std::string text);
  /// Shows the text of a localisation key, and follows every change of language.
  void SetKey(std::string key);
  /// With its markup.
  const std::string& Text() const;
  /// As the player reads it.
  std::string PlainText() const;
  const std::string& Key() const { return _key; }

  /// The text as set in a rectangle of the given size.
  const TextLayout& LayoutIn(Vec2 actualSize) const;

  Vec2 PreferredSize() const override;
  void Paint(Painter& painter, Vec2 actualSize) const override;

private:
  struct Cache;
  Cache& Shaped() const;

  std::string _key;
  mutable std::string _text;
  mutable int _textLanguage = -1;
  mutable std::shared_ptr<Cache> _cache;
};

}  // namespace hn
