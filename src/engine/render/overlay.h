#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace hn {

/// A rectangle of the screen in pixels, from its bottom left corner.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const PixelRect&) const = default;
};

struct OverlayVertex {
  Vec2 position;  ///< Pixels from the bottom left corner of the screen.
  Vec2 uv;        ///< (0, 0) is the texture's top left corner.
  Rgba8 color;    ///< Straight alpha.
};

/// Triangles of either winding that share a texture and a clip rectangle: one draw call.
struct OverlayBatch {
  std::span<const OverlayVertex> vertices;
  std::span<const uint32_t> indices;
  TextureRef texture;  ///< None is plain white, and the fastest.
  std::optional<PixelRect> clip;
  /// A string literal in place of the usual `out_color = texture(u_texture, v_uv) * v_color;`, as the body of the
  /// fragment shader's main. Texels, v_color and out_color all have premultiplied alpha.
  const char* fragment = nullptr;
};

/// Draws 2D batches over the finished 3D picture, in the order given.
class OverlayPainter {
public:
  virtual ~OverlayPainter() = default;
  /// The screen's size in pixels.
  virtual Vec2 Size() const = 0;
  virtual void Draw(const OverlayBatch& batch) = 0;
};

/// Drawn after all cameras; see Graphics::overlay.
class Overlay {
public:
  virtual ~Overlay() = default;
  virtual void Draw(OverlayPainter& painter) = 0;
};

}  // namespace hn
