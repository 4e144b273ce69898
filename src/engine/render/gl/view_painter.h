#pragma once

#include <tuple>

#include "engine/render/gl/scene_pass.h"
#include "engine/render/overlay.h"

namespace hn::gl {

/// Where a picture goes.
struct Destination {
  GLuint texture = 0;  ///< 0 for the screen.
  PixelRect pixels;
};

/// Draws a view and puts it in its place, smoothed, mirrored or outlined as it asks.
class ViewPainter {
public:
  ViewPainter(Resources& resources, FrameStats& stats);

  void Paint(const DrawList& list, const View& view, const Quality& quality, const Destination& destination);
  /// Makes it the framebuffer, viewport and scissor.
  void Bind(const Destination& destination);
  /// Frees the working space of sizes that have not been asked for lately. Call it once a frame.
  void DropUnused();

private:
  void Present(const View& view, bool filtersEdges, const Destination& destination);

  FrameStats& _stats;
  ScenePass _scenePass;
  Shader _presentShader;
  VertexArrayName _noVertices;
  FramebufferName _textureFramebuffer;
  TargetCache<std::tuple<int, int, bool>, SceneTarget> _scratches;
  TargetCache<std::pair<int, int>, ColorCopy> _copies;
};

}  // namespace hn::gl
