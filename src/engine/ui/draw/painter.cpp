/*
 * Breaks shapes down into convex polygons, cuts and clips them, and adds them to the batch list
 * with a picture or a mask from the atlas. Frame wraps a whole pass; within it, MoveTo comes
 * before a widget's shapes, as it sets the placement and sharpness they are worked out with.
 * Shapes fill `_polygon`, directly or through Quad, and call Emit, which changes it in place, so
 * it is filled anew before each call.
 */
#include "engine/ui/draw/painter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/content_error.h"
#include "engine/core/log.h"

namespace hn {
namespace {

/// From this many pixels on, skipping the texture saves more than the extra draw call costs.
constexpr float kLargeArea = 40000;
constexpr float kLargestEm = 320;
constexpr float kLargestRadius = 250;
constexpr float kLargestBlur = 24;
constexpr int kCornerSteps = 6;
constexpr int kMostIdleFrames = 300;

Vec2 UvAt(const Box& box, const Box& uv, Vec2 point) { return uv.min + uv.Size() * (point - box.min) / box.Size(); }

}  // namespace

Color Ink::At(Vec2 point) const {
  // A plain colour has no span, which would divide by zero. With a span of (0, 10) from the
  // origin, the point (3, 5) gives 50 / 100, halfway.
  const float length = glm::dot(span, span);
  return length > 0 ? Lerp(from, to, Clamp01(glm::dot(point - start, span) / length)) : from;
}

void Painter::MoveTo(const Placement& placement) {
  _placement = placement;
  const float scale = glm::length(placement.toScreen.y) / placement.pixelsPerUnit;
  // At 2 pixels a unit, a scale of 1.1 keeps masks at 2 and stretches them a little, while 1.5 has
  // them made at 4.
  _sharpness = placement.pixelsPerUnit * (scale > 1.3f ? 2 : 1);
  _onPixels = placement.toScreen.x == Vec2(_sharpness, 0) && placement.toScreen.y == Vec2(0, _sharpness);
}

void Painter::Rectangle(const Box& box, const Ink& ink) {
  // Only the area left after clipping counts: 201 by 200 pixels goes without the texture, 200 by
  // 200 does not.
  const Vec2 seen = _placement.toScreen.Apply(box).Intersection(_placement.clip).Size();
  const Vec2 solid = _atlas.SolidUv();
  Quad(seen.x * seen.y > kLargeArea ? TextureRef() : _atlas.GetTexture(), box, {solid, solid}, ink);
}

void Painter::Rounded(const Box& box, Rounding rounding, const Ink& ink) {
  if (box.Empty()) return;
  const Vec2 half = box.Size() * 0.5f;
  const float radius = std::min({rounding.radius, half.x, half.y});
  const float blur = std::min({rounding.blur, half.x, half.y});
  if (radius <= 0 && blur <= 0 && rounding.line <= 0 && _onPixels) return Rectangle(box, ink);

  // Mask pixels per unit. A radius of 100 at a sharpness of 4 would need 400 pixels, so the scale
  // drops to 250 / 100 = 2.5 and the mask is stretched.
  const float scale =
      std::min({_sharpness, kLargestRadius / std::max(radius, 1.f), kLargestBlur / std::max(blur, 1.f)});
  const float line = rounding.line > 0 ? std::max(rounding.line * scale, 1.f) : 0;
  const MaskAtlas::Mask mask = _atlas.Corner(std::floor(radius * scale), line, std::floor(blur * scale));
  // The atlas had no room. Frame notices after the pass, and paints again with the atlas cleared.
  if (mask.pixels.Empty()) return;

  // The one corner is mirrored to all four, and its innermost texels are stretched between them.
  const float outside = -mask.pixels.min.x / scale;
  // The limit of half the box keeps opposite corners from overlapping. `uvInside` follows from the
  // limited size, so the mask is cut short and not squeezed.
  const Vec2 inside = glm::min(Vec2((mask.pixels.max.x - MaskAtlas::kCornerSpare) / scale), half);
  const Vec2 uvOutside(mask.uv.min.x, mask.uv.max.y);
  const Vec2 uvInside = uvOutside + (inside + outside) * scale / Vec2(MaskAtlas::kSize);
  const std::array<Vec2, 4> at{box.min - outside, box.min + inside, box.max - inside, box.max + outside};
  const std::array<Vec2, 4> uv{uvOutside, uvInside, uvInside, uvOutside};
  for (size_t row = 0; row < 3; ++row) {
    for (size_t column = 0; column < 3; ++column) {
      const Box cell{{at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y}};
      if (row != 1 || column != 1) {
        Quad(_atlas.GetTexture(), cell, {{uv[column].x, uv[row].y}, {uv[column + 1].x, uv[row + 1].y}}, ink);
      } else if (!rounding.hollow && line == 0) {
        // The middle has full coverage and may be large, so Rectangle gets the chance to skip the
        // texture.
        Rectangle(cell, ink);
      }
    }
  }
}

void Painter::Image(const TextureRef& texture, const Box& box, const Box& uv, float radius, const Ink& ink) {
  radius = std::min({radius, box.Size().x / 2, box.Size().y / 2});
  if (radius <= 0) return Quad(texture, box, uv, ink);

  // A polygon with a fringe one pixel wide that fades out, which smooths its edge.
  const float fringe = 0.5f / _sharpness;
  const int steps = kCornerSteps + static_cast<int>(radius / 16);
  const Vec2 reach = box.Size() * 0.5f - radius;
  std::vector<Point> inner;
  std::vector<Point> outer;
  float startAngle = 0;
  // Anticlockwise from angle 0, in step with `startAngle`; in another order the outline would
  // cross itself.
  for (const Vec2& corner : {kTopRight, kTopLeft, kBottomLeft, kBottomRight}) {
    for (int step = 0; step <= steps; ++step) {
      const float angle = startAngle + kPi / 2 * static_cast<float>(step) / static_cast<float>(steps);
      const Vec2 outward(std::cos(angle), std::sin(angle));
      const Vec2 edge = box.Centre() + corner * reach + outward * radius;
      inner.push_back({edge - outward * fringe, UvAt(box, uv, edge - outward * fringe), ink.At(edge)});
      // It shares the inner point's uv, as one of its own could reach outside the part of the
      // texture asked for.
      outer.push_back({edge + outward * fringe, inner.back().uv, inner.back().color.WithAlpha(0)});
    }
    startAngle += kPi / 2;
  }
  _polygon = inner;
  Emit(texture);
  for (size_t i = 0, last = inner.size() - 1; i < inner.size(); last = i++) {
    _polygon = {inner[last], outer[last], outer[i], inner[i]};
    Emit(texture);
  }
}

void Painter::SlicedImage(const TextureRef& texture, const Box& box, float corner, const Ink& ink) {
  const Vec2 inset = glm::min(Vec2(corner), box.Size() * 0.5f);
  const std::array<Vec2, 4> at{box.min, box.min + inset, box.max - inset, box.max};
  for (size_t row = 0; row < 3; ++row) {
    for (size_t column = 0; column < 3; ++column) {
      // Row 0 is the bottom one and v grows downwards, so it runs from 3/3 up to 2/3. In a box
      // smaller than two corners the middle cells are empty, and Quad skips them.
      Quad(texture, {{at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y}},
           {Vec2(column, 3 - row) / 3.f, Vec2(column + 1, 2 - row) / 3.f}, ink);
    }
  }
}

void Painter::Glyph(Font font, uint32_t glyph, Vec2 pen, float em, float outline, const Ink& ink) {
  if (em <= 0) return;
  const float pixels = std::clamp(std::round(em * _sharpness), 1.f, kLargestEm);
  const MaskAtlas::Mask mask = _atlas.Glyph(_fonts, font, glyph, static_cast<int>(pixels), outline * pixels / em);
  float scale = pixels / em;
  // At `_sharpness` one texel covers one pixel, so an em of 13.3 at sharpness 1 shows as 13. A
  // mask held to the largest size has to be stretched instead.
  if (_onPixels && pixels < kLargestEm) {
    // Texel rows on pixel rows keep the horizontal strokes crisp.
    scale = _sharpness;
    const float row = _placement.toScreen.Apply(pen).y;
    pen.y += (std::round(row) - row) / scale;
  }
  Quad(_atlas.GetTexture(), {pen + mask.pixels.min / scale, pen + mask.pixels.max / scale}, mask.uv, ink);
}

const TextureRef& Painter::File(const std::string& path) {
  // The entry is made before loading, so a path that fails leaves a null texture behind and is not
  // tried again.
  const auto [entry, isNew] = _files.try_emplace(path);
  try {
    if (isNew) entry->second.texture = Texture::FromFile(path);
  } catch (const ContentError& error) {
    log::Error("[UI] {}", error.what());
  }
  entry->second.idleFrames = 0;
  return entry->second.texture;
}

void Painter::ForgetIdleFiles() {
  for (auto& [path, file] : _files) ++file.idleFrames;
  // Entries without a texture stay, or a missing file would be loaded and logged anew. A picture
  // goes at the start of the 301st frame after the last that asked for it.
  std::erase_if(_files,
                [](const auto& entry) { return entry.second.texture && entry.second.idleFrames > kMostIdleFrames; });
}

void Painter::Quad(const TextureRef& texture, const Box& box, const Box& uv, const Ink& ink) {
  if (box.Empty()) return;
  const Vec2 bottomRight(box.max.x, box.min.y);
  const Vec2 topLeft(box.min.x, box.max.y);
  _polygon = {{box.min, uv.min, ink.At(box.min)},
              {bottomRight, {uv.max.x, uv.min.y}, ink.At(bottomRight)},
              {box.max, uv.max, ink.At(box.max)},
              {topLeft, {uv.min.x, uv.max.y}, ink.At(topLeft)}};
  Emit(texture);
}

void Painter::Emit(const TextureRef& texture) {
  // Cuts are in the widget's units, so they come before the transform; the clip box is in screen
  // pixels, so it comes after.
  for (const HalfPlane& cut : _cuts) Cut(cut);
  const Box& clip = _placement.clip;
  bool whollyInside = true;
  for (Point& point : _polygon) {
    point.position = _placement.toScreen.Apply(point.position);
    whollyInside = whollyInside && clip.Contains(point.position);
  }
  if (!whollyInside) {
    // The lower limits are negated on both sides: with a clip from x = 20, a point at 30 gives -30
    // <= -20 and stays.
    for (const HalfPlane& side : {HalfPlane{kLeft, -clip.min.x}, HalfPlane{kBottom, -clip.min.y},
                                  HalfPlane{-kLeft, clip.max.x}, HalfPlane{kTop, clip.max.y}}) {
      Cut(side);
    }
  }
  _vertices.clear();
  for (const Point& point : _polygon) {
    _vertices.push_back(
        {point.position, point.uv, Rgba8::From(point.color.WithAlpha(point.color.a * _placement.alpha))});
  }
  _list.Add(_vertices, texture);
}

void Painter::Cut(HalfPlane cut) {
  _scratch.clear();
  for (size_t i = 0; i < _polygon.size(); ++i) {
    const Point& from = _polygon[i];
    const Point& to = _polygon[(i + 1) % _polygon.size()];
    const float fromBeyond = glm::dot(from.position, cut.normal) - cut.limit;
    const float toBeyond = glm::dot(to.position, cut.normal) - cut.limit;
    if (fromBeyond <= 0) _scratch.push_back(from);
    // The edge crosses the line. From 2 beyond it to 6 within, t is 2 / 8, a quarter of the way.
    // The two distances differ here, so the divisor is not zero.
    if ((fromBeyond <= 0) != (toBeyond <= 0)) {
      const float t = fromBeyond / (fromBeyond - toBeyond);
      _scratch.push_back({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)});
    }
  }
  _polygon.swap(_scratch);
}

}  // namespace hn
