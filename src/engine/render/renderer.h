#pragma once

#include <memory>

#include "engine/render/image.h"
#include "engine/render/texture.h"

namespace hn {

struct FrameStats {
  int drawCalls = 0;  ///< Shadows and the overlay included.
  int triangles = 0;
};

/// Draws the current run with OpenGL ES 3.0. A context must be current for all its life. The window's framebuffer
/// needs a depth buffer and no multisampling.
class Renderer {
public:
  Renderer();
  ~Renderer();

  /// Draws the cameras and then the overlay into the window's framebuffer, which is this many pixels large.
  void DrawFrame(int width, int height);
  /// What DrawFrame drew; call it before the buffers are swapped. It waits for the drawing to finish.
  Image ReadFrame();
  /// Waits for the drawing to finish: for timing.
  void Finish();
  /// The pixels of any texture but a Coverage one.
  Image ReadTexture(const TextureRef& texture);

  /// Of the last frame.
  FrameStats Stats() const;

private:
  class Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace hn
