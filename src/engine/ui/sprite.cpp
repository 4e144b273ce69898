/*
 * Paints a sprite as a plain rounded rectangle, a font glyph or a texture, and cuts it to its
 * filled part. Paint centres a box on the origin and hands it to PaintWhole, either directly or
 * through PaintCut when the fill is partial. PaintWhole takes a texture first, then a file, then
 * an icon, and falls back to the plain shape. A progress bar paints itself as a sprite and then
 * lays its bar on top.
 */
#include "engine/ui/sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/draw/painter.h"

namespace hn {
namespace {

constexpr Color kShadow{0.02f, 0.03f, 0.07f, 0.5f};
constexpr Color kOutline{0.07f, 0.08f, 0.12f, 1};
constexpr float kLipShade = 0.42f;
constexpr float kRimWidth = 3;
/// Where the icon font's baseline lies below the centre of an icon, in ems.
constexpr float kIconBaseline = 0.375f;
/// Icons are thickened by this many ems, to stand beside bold type.
constexpr float kIconWeight = 0.012f;

/// Green falls fastest in warm colours, so a shaded yellow turns amber and not olive.
Color Shaded(Color color, float shade) {
  // Red keeps more light the further it exceeds blue: (1, 0.8, 0) at shade 0.5 has warmth 1 and
  // becomes (0.8, 0.4, 0), while a grey loses half of each channel.
  const float warmth = Clamp01(color.r - color.b);
  return {color.r * (1 - shade * (1 - 0.6f * warmth)), color.g * (1 - shade), color.b * (1 - shade), color.a};
}

Ink InkOf(const Sprite& sprite, const Box& box) {
  const Color from = sprite.color * sprite.picture.tint;
  // An explicit gradient colour is used as it is, without the picture's tint.
  const Color to = sprite.gradient.value_or(Shaded(from, sprite.shape.shade));
  if (sprite.gradientAcross) return {from, to, {box.min.x, 0}, {box.max.x, 0}};
  return {from, to, {0, box.max.y}, {0, box.min.y}};
}

void PaintShadow(Painter& painter, const Box& box, const Shape& shape, float opacity) {
  if (shape.shadow <= 0) return;
  painter.Rounded(box.Moved({0, -shape.shadow * 0.45f}), {shape.radius, 0, shape.shadow, opacity >= 1},
                  kShadow.WithAlpha(kShadow.a * opacity));
}

void PaintBorder(Painter& painter, const Box& box, const Shape& shape) {
  if (shape.border > 0) painter.Rounded(box, {shape.radius, shape.border}, shape.borderColor);
}

void PaintPlain(Painter& painter, const Sprite& sprite, const Box& box) {
  const Shape& shape = sprite.shape;
  if (shape.blur > 0) {
    // Pulled in by the blur's reach, which leaves that much of the box for the fade.
    return painter.Rounded(box.Grown(Vec2(-shape.blur)), {shape.radius, 0, shape.blur}, InkOf(sprite, box));
  }
  if (sprite.color.a > 0 || sprite.gradient) {
    PaintShadow(painter, box, shape, sprite.color.a);
    const Box face{box.min + Vec2(0, shape.lip), box.max};
    if (shape.lip > 0) {
      // The lip is the face's shape moved down by the lip's height, painted only below the end of
      // the face's lower corners. With a lip of 6 and a radius of 10 on a tall face, that is 16
      // above the box's bottom.
      painter.PushCut({kTop, face.min.y + std::min(shape.radius, face.Size().y / 2)});
      painter.Rounded({box.min, box.max - Vec2(0, shape.lip)}, {shape.radius}, Shaded(sprite.color, kLipShade));
      painter.PopCut();
    }
    painter.Rounded(face, {shape.radius}, InkOf(sprite, face));
    if (shape.rim > 0) {
      // The rim has its full strength from an alpha of 0.5 upward and fades with the face below
      // that.
      const float light = shape.rim * std::min(1.f, sprite.color.a * 2);
      painter.Rounded(face, {shape.radius, kRimWidth},
                      {kWhite.WithAlpha(light), kWhite.WithAlpha(light / 4), {0, face.max.y}, {0, face.min.y}});
    }
  }
  PaintBorder(painter, box, shape);
}

void PaintGlyph(Painter& painter, const Sprite& sprite, const Box& box, uint32_t glyph) {
  const float em = std::min(box.Size().x, box.Size().y);
  const Vec2 pen = Vec2(-0.5f, -kIconBaseline) * em;
  const Ink ink = InkOf(sprite, box);
  const float weight = em * kIconWeight;
  const float outline = weight + sprite.shape.outline;
  if (sprite.shape.shadow > 0) {
    painter.Glyph(Font::kIcons, glyph, pen - Vec2(0, sprite.shape.shadow), em, outline,
                  kShadow.WithAlpha(kShadow.a * ink.from.a));
  }
  // Without an outline of its own the shape leaves both widths equal, and this layer is skipped.
  if (outline > weight) painter.Glyph(Font::kIcons, glyph, pen, em, outline, kOutline.WithAlpha(ink.from.a));
  painter.Glyph(Font::kIcons, glyph, pen, em, weight, ink);
}

void PaintImage(Painter& painter, const Sprite& sprite, Box box, const TextureRef& texture) {
  if (!texture || box.Empty()) return;
  if (sprite.fit == Sprite::Fit::kSliced) {
    return painter.SlicedImage(texture, box, sprite.shape.radius, InkOf(sprite, box));
  }
  // Box units per texture pixel. A 100 by 100 texture in a 200 by 100 box has the scale (2, 1):
  // kContain shrinks the box to 100 by 100, kCover shows half of the image's height, and kTiled
  // repeats it twice across.
  const Vec2 scale = box.Size() / Vec2(texture->Width(), texture->Height());
  Vec2 shown(1, -1);
  if (sprite.fit == Sprite::Fit::kContain) box = Box::Around(Vec2(0), box.Size() * std::min(scale.x, scale.y) / scale);
  if (sprite.fit == Sprite::Fit::kCover) shown *= scale / std::max(scale.x, scale.y);
  if (sprite.fit == Sprite::Fit::kTiled) {
    texture->repeats = true;
    shown.x = scale.x / scale.y;
  }
  // The shadow has the shape of the box, which would not match the outline of an icon.
  if (sprite.picture.icon.empty()) PaintShadow(painter, box, sprite.shape, sprite.color.a);
  painter.Image(texture, box, Box::Around(Vec2(0.5f), shown), sprite.shape.radius, InkOf(sprite, box));
  PaintBorder(painter, box, sprite.shape);
}

void PaintWhole(Painter& painter, const Sprite& sprite, const Box& box) {
  const Picture& picture = sprite.picture;
  if (picture.texture) return PaintImage(painter, sprite, box, picture.texture);
  if (!picture.file.empty()) return PaintImage(painter, sprite, box, painter.File(picture.file));
  if (picture.icon.empty() && sprite.needsPicture) return;
  if (picture.icon.empty()) return PaintPlain(painter, sprite, box);
  if (const auto glyph = painter.GetFonts().IconGlyph(picture.icon)) return PaintGlyph(painter, sprite, box, *glyph);
  PaintImage(painter, sprite, box, painter.File(Picture::IconPath(picture.icon)));
}

void PaintCut(Painter& painter, const Sprite& sprite, const Box& box, std::initializer_list<HalfPlane> cuts) {
  for (const HalfPlane& cut : cuts) painter.PushCut(cut);
  PaintWhole(painter, sprite, box);
  for (size_t i = 0; i < cuts.size(); ++i) painter.PopCut();
}

}  // namespace

void Sprite::Paint(Painter& painter, Vec2 actualSize) const {
  const Box box = Box::Around(Vec2(0), actualSize);
  if (fillAmount >= 1) return PaintWhole(painter, *this, box);
  if (fillAmount <= 0) return;
  if (fill == Fill::kClockwise) {
    // A wedge of more than half a turn is not convex, so each half is painted by itself.
    const HalfPlane hand{{std::cos(2 * kPi * fillAmount), -std::sin(2 * kPi * fillAmount)}, 0};
    if (fillAmount > 0.5f) PaintCut(painter, *this, box, {{kLeft, 0}});
    // Both cuts must hold. At 0.25 the right half and the hand leave the top right quarter; at
    // 0.75 the right half is already painted, and this adds the lower left quarter.
    return PaintCut(painter, *this, box, {{fillAmount > 0.5f ? -kLeft : kLeft, 0}, hand});
  }
  const Vec2 toward = fill == Fill::kRightward  ? -kLeft
                      : fill == Fill::kLeftward ? kLeft
                      : fill == Fill::kUpward   ? kTop
                                                : kBottom;
  // The cut is measured from the centre: a width of 200 filled rightward to 0.25 keeps x up to
  // -50, the first 50 units.
  PaintCut(painter, *this, box, {{toward, glm::dot(glm::abs(toward), actualSize) * (fillAmount - 0.5f)}});
}

// A NaN would slip past the test for an empty bar in Paint, because it compares false.
void ProgressBar::SetValue(float value) { _value = std::isnan(value) ? 0 : Clamp01(value); }

void ProgressBar::Paint(Painter& painter, Vec2 actualSize) const {
  Sprite::Paint(painter, actualSize);
  if (_value <= 0) return;
  Box bar = Box::Around(Vec2(0), actualSize).Grown(Vec2(-inset));
  // Never shorter than it is high, so a tiny value still shows a bar with properly rounded ends.
  bar.max.x = bar.min.x + std::max(bar.Size().x * _value, bar.Size().y);
  painter.Rounded(bar, {shape.radius},
                  {Lerp(barColor, kWhite, 0.25f), Shaded(barColor, 0.15f), {0, bar.max.y}, {0, bar.min.y}});
}

}  // namespace hn
