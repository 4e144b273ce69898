#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/render/gl/gl.h"
#include "engine/render/image.h"

namespace hn::gl {

/// Colour and depth to draw a picture into before it is put in its place.
class SceneTarget {
public:
  SceneTarget(IVec2 size, bool multisampled);

  void BindForDrawing() const;
  /// Binds the finished picture to the active texture unit; its bottom row comes first.
  void BindResult() const;

private:
  struct Multisampled {
    FramebufferName framebuffer;
    RenderbufferName color;
  };

  IVec2 _size;
  FramebufferName _framebuffer;
  TextureName _color;
  RenderbufferName _depth;
  std::optional<Multisampled> _multisampled;
};

/// A copy of part of the bound framebuffer's colour, for a pass that reads its neighbours.
class ColorCopy {
public:
  explicit ColorCopy(IVec2 size);

  /// Copies the part of this size whose bottom left is `corner`, and binds the copy to the active texture unit.
  void Take(IVec2 corner) const;

private:
  IVec2 _size;
  TextureName _color;
};

/// Depths as the sun sees them.
class ShadowMap {
public:
  explicit ShadowMap(int size);

  /// Clears it too.
  void BindForDrawing() const;
  void BindResult() const { glBindTexture(GL_TEXTURE_2D, _depth); }

private:
  int _size;
  FramebufferName _framebuffer;
  TextureName _depth;
};

/// The bound framebuffer with straight alpha, its rows in GL's order.
Image ReadPixels(IVec2 size);

}  // namespace hn::gl
