#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/texture.h"
#include "engine/ui/geometry.h"
#include "engine/ui/text/fonts.h"

namespace hn {

/// Packs the coverage of every glyph, icon and rounded corner into one texture, at the size it is seen at. So one
/// trivial shader draws the whole UI, which matters where the processor does the rasterising.
class MaskAtlas {
public:
  static constexpr IVec2 kSize{2048, 1024};

  /// Pixels at the inner sides of a corner that are there only for the filtering.
  static constexpr float kCornerSpare = 2;

  struct Mask {
    Box pixels;  ///< From the origin of what it shows; y is up.
    Box uv;      ///< `min` belongs to the bottom left corner.
  };

  Mask Glyph(Fonts& fonts, Font font, uint32_t glyph, int pixels, float outline);
  /// The top left corner of a rounded rectangle, whose tip is the origin. It is filled, or a line `thickness` wide,
  /// or faded over `blur` to either side of its edge. All are in pixels.
  Mask Corner(float radius, float thickness, float blur);
  /// A point that is fully covered.
  Vec2 SolidUv();

  /// True once a mask found no room: clear the atlas and paint the frame again.
  bool IsFull() const { return _full; }
  void Clear();
  const TextureRef& GetTexture() const { return _texture; }

private:
  template <typename Make>
  Mask Find(uint64_t key, Make make);
  Mask Place(const Bitmap& bitmap);

  struct Shelf {
    int y = 0;
    int height = 0;
    int used = 0;
  };

  std::unordered_map<uint64_t, Mask> _masks;
  std::vector<Shelf> _shelves;
  TextureRef _texture = Texture::Coverage(kSize.x, kSize.y);
  bool _full = false;
};

}  // namespace hn
