/*
 * Makes coverage masks on demand, keeps them by key and packs them on shelves in one texture.
 * Glyph and Corner build a key and hand Find a way to make the bitmap, which runs only for a new
 * key; Place then writes it to the texture. Once there is no room, `_full` stays set until Clear,
 * which makes the masks handed out before it void.
 */
#include "engine/ui/draw/mask_atlas.h"

#include <algorithm>
#include <cmath>

namespace hn {
namespace {

constexpr int kShelfStep = 8;
constexpr uint64_t kCornerKind = 0xFF;

/// Lengths count in quarter pixels, so near-equal requests share a mask.
uint64_t Quarters(float pixels) { return static_cast<uint64_t>(std::lround(pixels * 4)) & 0xFFFF; }
float Snapped(float pixels) { return static_cast<float>(Quarters(pixels)) / 4; }

Bitmap CornerBitmap(float radius, float thickness, float blur) {
  const int outside = static_cast<int>(std::ceil(blur)) + 1;
  const int inside = static_cast<int>(std::ceil(std::max({radius, thickness, blur}))) + 2;
  const int side = outside + inside;
  Bitmap bitmap{side, side, Vec2(-outside, outside), {}};
  for (int row = 0; row < side; ++row) {
    for (int column = 0; column < side; ++column) {
      const Vec2 beyond = radius - (Vec2(column - outside, row - outside) + 0.5f);
      // The distance to the rounded edge, below 0 inside. The length counts where the pixel lies
      // outward of the arc's centre, the minimum where it lies further in on both axes.
      const float distance =
          glm::length(glm::max(beyond, Vec2(0))) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
      float coverage = blur > 0 ? 1 - glm::smoothstep(-blur, blur, distance) : std::clamp(0.5f - distance, 0.0f, 1.0f);
      if (blur > 0) coverage *= std::sqrt(coverage);  // A longer tail looks softer.
      // Takes away the same shape moved inwards by `thickness`: at 2, a distance of -1 keeps its
      // 1, and -3 gives 1 - 1 = 0.
      if (thickness > 0) coverage -= std::clamp(0.5f - distance - thickness, 0.0f, 1.0f);
      bitmap.pixels.push_back(static_cast<uint8_t>(std::lround(coverage * 255)));
    }
  }
  return bitmap;
}

/// A clear frame keeps filtering from reaching into the neighbours.
Bitmap Framed(const Bitmap& source) {
  Bitmap framed{source.width + 2, source.height + 2, source.corner + Vec2(-1, 1), {}};
  framed.pixels.resize(static_cast<size_t>(framed.width * framed.height));
  for (int row = 0; row < source.height; ++row) {
    std::copy_n(source.pixels.begin() + row * source.width, source.width,
                framed.pixels.begin() + (row + 1) * framed.width + 1);
  }
  return framed;
}

}  // namespace

template <typename Make>
MaskAtlas::Mask MaskAtlas::Find(uint64_t key, Make make) {
  const auto [entry, isNew] = _masks.try_emplace(key);
  // The empty mask of a full atlas is kept too, so the same request is not rasterised again before
  // Clear.
  if (isNew) entry->second = Place(make());
  return entry->second;
}

MaskAtlas::Mask MaskAtlas::Glyph(Fonts& fonts, Font font, uint32_t glyph, int pixels, float outline) {
  const uint64_t key = static_cast<uint64_t>(font) << 56 | static_cast<uint64_t>(glyph) << 32 |
                       static_cast<uint64_t>(pixels) << 16 | Quarters(outline);
  return Find(key, [&] { return Framed(fonts.Rasterize(font, glyph, pixels, Snapped(outline))); });
}

MaskAtlas::Mask MaskAtlas::Corner(float radius, float thickness, float blur) {
  const uint64_t key = kCornerKind << 56 | Quarters(radius) << 32 | Quarters(thickness) << 16 | Quarters(blur);
  return Find(key, [&] { return Framed(CornerBitmap(Snapped(radius), Snapped(thickness), Snapped(blur))); });
}

Vec2 MaskAtlas::SolidUv() {
  // This mask is 3 pixels a side, 5 with its frame. Two in from its bottom right corner is the
  // point where its four full texels meet, so filtering there still gives full coverage.
  const Box uv = Corner(0, 0, 0).uv;
  return Vec2(uv.max.x, uv.min.y) + Vec2(-kCornerSpare) / Vec2(kSize);
}

void MaskAtlas::Clear() {
  _masks.clear();
  _shelves.clear();
  _full = false;
}

MaskAtlas::Mask MaskAtlas::Place(const Bitmap& bitmap) {
  // Heights are rounded up to steps of 8, as 13 to 16, so that masks of nearly equal height can
  // share a shelf.
  const int height = (bitmap.height + kShelfStep - 1) / kShelfStep * kShelfStep;
  auto shelf = std::ranges::find_if(
      _shelves, [&](const Shelf& each) { return each.height == height && each.used + bitmap.width <= kSize.x; });
  if (shelf == _shelves.end()) {
    const int y = _shelves.empty() ? 0 : _shelves.back().y + _shelves.back().height;
    if (y + height > kSize.y || bitmap.width > kSize.x) {
      _full = true;
      return {};
    }
    shelf = _shelves.insert(shelf, {y, height, 0});
  }
  const Vec2 at(shelf->used, shelf->y);
  const Vec2 size(bitmap.width, bitmap.height);
  _texture->Write(shelf->used, shelf->y, bitmap.width, bitmap.height, bitmap.pixels);
  shelf->used += bitmap.width;
  const Vec2 texture(kSize);
  // Texture rows run down while `pixels` has y up, so the bottom edge gets the larger v.
  return {{bitmap.corner - Vec2(0, size.y), bitmap.corner + Vec2(size.x, 0)},
          {Vec2(at.x, at.y + size.y) / texture, Vec2(at.x + size.x, at.y) / texture}};
}

}  // namespace hn
