/*
 * Draws a view by one of three routes: straight to the screen, to the screen and then again
 * through a filtered copy, or into a scratch target that is presented afterwards. The scratch
 * route serves whatever the other two exclude, such as mirroring, image effects and texture
 * destinations. Scratch targets and copies are cached by size, and age with each call of
 * DropUnused.
 */
#include "engine/render/gl/view_painter.h"

namespace hn::gl {
namespace {

// The bits follow the order of the names given to _presentShader; both together make 3.
enum Switch : unsigned { kEdgeFilter = 1, kOutline = 2 };

}  // namespace

ViewPainter::ViewPainter(Resources& resources, FrameStats& stats)
    : _stats(stats), _scenePass(resources, stats), _presentShader("present", {"EDGE_FILTER", "OUTLINE"}) {}

void ViewPainter::Paint(const DrawList& list, const View& view, const Quality& quality,
                        const Destination& destination) {
  const bool asDrawn = quality.antiAliasing == AntiAliasing::None && !view.mirrored && !view.imageEffect;
  // A texture destination can't take this route, because Bind gives its framebuffer colour but no
  // depth.
  if (asDrawn && destination.texture == 0 && view.background.a == 1) {
    _scenePass.Draw(list, view, quality, [&] { Bind(destination); });
    return;
  }

  const IVec2 size(destination.pixels.width, destination.pixels.height);
  // The edge filter only reads the picture, so one on the screen is drawn there and copied: no second depth buffer.
  if (quality.antiAliasing == AntiAliasing::EdgeFilter && !view.mirrored && !view.imageEffect &&
      destination.texture == 0 && view.background.a == 1) {
    _scenePass.Draw(list, view, quality, [&] { Bind(destination); });
    // Take reads the bound framebuffer, so this must come before anything else is bound. Present
    // then draws over the same pixels.
    _copies.Get({size.x, size.y}, size).Take({destination.pixels.x, destination.pixels.y});
    Present(view, true, destination);
    return;
  }

  const bool multisampled = quality.antiAliasing == AntiAliasing::Multisampling;
  // The key includes multisampling, so both kinds of one size can exist side by side. Making a
  // target changes the bound framebuffer, which does no harm as the callback binds again.
  const SceneTarget& scratch = _scratches.Get({size.x, size.y, multisampled}, size, multisampled);
  // Binding has to wait for the callback, since drawing the shadows sets a framebuffer, viewport
  // and scissor of its own.
  _scenePass.Draw(list, view, quality, [&] {
    scratch.BindForDrawing();
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_SCISSOR_TEST);
  });
  // Must come before Present: resolving changes the framebuffers, and Present binds the
  // destination.
  scratch.BindResult();
  Present(view, quality.antiAliasing == AntiAliasing::EdgeFilter, destination);
}

// All destination textures share one framebuffer, so the texture is attached anew on each call.
void ViewPainter::Bind(const Destination& destination) {
  glBindFramebuffer(GL_FRAMEBUFFER, destination.texture ? GLuint{_textureFramebuffer} : 0);
  if (destination.texture) {
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, destination.texture, 0);
  }
  const auto [x, y, width, height] = destination.pixels;
  glViewport(x, y, width, height);
  glEnable(GL_SCISSOR_TEST);
  glScissor(x, y, width, height);
}

void ViewPainter::Present(const View& view, bool filtersEdges, const Destination& destination) {
  Bind(destination);
  BeginFlatDrawing(destination.texture == 0 && view.background.a < 1);
  Program& program = _presentShader.Variant((filtersEdges ? kEdgeFilter : 0u) | (view.imageEffect ? kOutline : 0u));
  program.Use();
  // Textures keep their top row first.
  program.Set("u_flip", Vec2(view.mirrored ? -1 : 1, destination.texture ? -1 : 1));
  program.Set("u_texel", 1.f / Vec2(destination.pixels.width, destination.pixels.height));
  if (view.imageEffect) {
    const Color color = view.imageEffect->GetColor("_OutlineColor", kBlack);
    // The colour is multiplied by its alpha: red at alpha 0.5 is sent as (0.5, 0, 0, 0.5).
    program.Set("u_outlineColor", Vec4(color.r, color.g, color.b, 1) * color.a);
    program.Set("u_thickness", view.imageEffect->GetFloat("_Thickness", 1));
  }
  // No vertex data is supplied, so the shader has to place the three corners itself.
  glBindVertexArray(_noVertices);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++_stats.drawCalls;
}

// A target goes at the fourth call in a row without a request for it.
void ViewPainter::DropUnused() {
  _scratches.DropUnused();
  _copies.DropUnused();
  _scenePass.DropUnused();
}

}  // namespace hn::gl
