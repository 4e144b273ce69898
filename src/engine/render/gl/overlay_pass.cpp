/*
 * Draws the batches of an overlay straight to the screen. Run stores the screen size and hands
 * this painter to the overlay, whose batches arrive in Draw. Draw sets the state it needs, picks a
 * program by the body of the fragment shader, and streams the batch into two buffers that all
 * batches share.
 */
#include "engine/render/gl/overlay_pass.h"

#include <fmt/format.h>

#include <cstddef>

#include "engine/core/assets.h"

namespace hn::gl {
namespace {

constexpr const char* kPlain = "out_color = v_color;";
constexpr const char* kTextured = "out_color = texture(u_texture, v_uv) * v_color;";

template <class T>
void Stream(GLenum target, GLuint buffer, std::span<const T> values) {
  glBindBuffer(target, buffer);
  glBufferData(target, static_cast<GLsizeiptr>(values.size_bytes()), values.data(), GL_STREAM_DRAW);
}

}  // namespace

OverlayPass::OverlayPass(std::function<void(const TextureRef&)> bindTexture, FrameStats& stats)
    : _bindTexture(std::move(bindTexture)), _stats(stats) {
  // The vertex array records these attributes together with their buffer, so Draw only has to
  // refill that buffer.
  glBindVertexArray(_array);
  glBindBuffer(GL_ARRAY_BUFFER, _vertices);
  SetAttribute<OverlayVertex>(0, 2, GL_FLOAT, offsetof(OverlayVertex, position));
  SetAttribute<OverlayVertex>(1, 2, GL_FLOAT, offsetof(OverlayVertex, uv));
  SetAttribute<OverlayVertex>(2, 4, GL_UNSIGNED_BYTE, offsetof(OverlayVertex, color));
}

void OverlayPass::Run(Overlay& overlay, IVec2 screen) {
  _screen = screen;
  overlay.Draw(*this);
}

Program& OverlayPass::ProgramFor(const OverlayBatch& batch) {
  const char* body = batch.fragment ? batch.fragment : batch.texture ? kTextured : kPlain;
  // The key is the pointer, not the text: a body is compiled once for each address, so a custom
  // one should be a constant that stays in place.
  if (const auto found = _programs.find(body); found != _programs.end()) return found->second;
  const std::string fragment = fmt::format("{}\nvoid main() {{\n{}\n}}\n", assets::Read("shaders/overlay.frag"), body);
  return _programs.try_emplace(body, assets::Read("shaders/overlay.vert"), fragment).first->second;
}

void OverlayPass::Draw(const OverlayBatch& batch) {
  if (batch.indices.empty()) return;
  // Has to come first: whatever state a portrait leaves behind is then set anew below.
  _bindTexture(batch.texture ? batch.texture : _white);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, _screen.x, _screen.y);
  Enable(GL_SCISSOR_TEST, batch.clip.has_value());
  // GL rejects a negative size; 0 hides the batch instead.
  if (const auto& clip = batch.clip) glScissor(clip->x, clip->y, std::max(clip->width, 0), std::max(clip->height, 0));
  BeginFlatDrawing(true);

  Program& program = ProgramFor(batch);
  program.Use();
  program.Set("u_screen", Size());
  glBindVertexArray(_array);
  Stream(GL_ARRAY_BUFFER, _vertices, batch.vertices);
  // The binding of the index buffer belongs to the vertex array, which must therefore be bound by
  // now.
  Stream(GL_ELEMENT_ARRAY_BUFFER, _indices, batch.indices);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indices.size()), GL_UNSIGNED_INT, nullptr);
  ++_stats.drawCalls;
  _stats.triangles += static_cast<int>(batch.indices.size() / 3);
}

}  // namespace hn::gl
