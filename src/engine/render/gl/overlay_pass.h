#pragma once

#include <functional>
#include <map>

#include "engine/render/gl/program.h"
#include "engine/render/overlay.h"
#include "engine/render/renderer.h"

namespace hn::gl {

class OverlayPass final : public OverlayPainter {
public:
  /// `bindTexture` may draw a portrait to get its texture, and leave any state behind.
  OverlayPass(std::function<void(const TextureRef&)> bindTexture, FrameStats& stats);

  void Run(Overlay& overlay, IVec2 screen);

  Vec2 Size() const override { return _screen; }
  void Draw(const OverlayBatch& batch) override;

private:
  Program& ProgramFor(const OverlayBatch& batch);

  std::function<void(const TextureRef&)> _bindTexture;
  FrameStats& _stats;
  IVec2 _screen{1};
  TextureRef _white = Texture::FromImage(Image::Filled(1, 1, {}));
  VertexArrayName _array;
  BufferName _vertices;
  BufferName _indices;
  std::map<const char*, Program> _programs;  // by the body of the fragment shader
};

}  // namespace hn::gl
