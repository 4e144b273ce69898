/*
 * Allocates the surfaces that pictures and shadows are drawn into, and copies, resolves or reads
 * back their pixels. The drawing calls set up GL's bound framebuffer, and the result calls leave a
 * texture on the active unit, so each relies on what was bound just before. Storage has a fixed
 * size: another size needs another object.
 */
#include "engine/render/gl/targets.h"

#include <algorithm>

namespace hn::gl {
namespace {

// Every ES 3.0 device has this many.
constexpr GLsizei kSamples = 4;

// Works on the framebuffer that is bound at the time. A sample count of 0 gives ordinary storage
// with one sample.
void Attach(GLenum attachment, GLuint renderbuffer, GLenum format, IVec2 size, GLsizei samples) {
  glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

void AttachTexture(GLenum attachment, GLuint texture, GLenum format, IVec2 size) {
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
  SetSampling(GL_LINEAR, GL_LINEAR);
  glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture, 0);
}

}  // namespace

SceneTarget::SceneTarget(IVec2 size, bool multisampled) : _size(size) {
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  AttachTexture(GL_COLOR_ATTACHMENT0, _color, GL_RGBA8, size);
  if (multisampled) {
    glBindFramebuffer(GL_FRAMEBUFFER, _multisampled.emplace().framebuffer);
    Attach(GL_COLOR_ATTACHMENT0, _multisampled->color, GL_RGBA8, size, kSamples);
  }
  // Depth goes to the framebuffer bound last: the multisampled one if it exists, otherwise the one
  // with the texture. Its sample count must match the colour's, or the framebuffer is incomplete.
  Attach(GL_DEPTH_ATTACHMENT, _depth, GL_DEPTH_COMPONENT24, size, multisampled ? kSamples : 0);
}

void SceneTarget::BindForDrawing() const {
  glBindFramebuffer(GL_FRAMEBUFFER, _multisampled ? _multisampled->framebuffer : _framebuffer);
}

// A multisampled picture is resolved into the texture first. The blit obeys the scissor test, and
// it leaves different framebuffers bound for reading and drawing, so the next pass must bind its
// own.
void SceneTarget::BindResult() const {
  if (_multisampled) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _multisampled->framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _framebuffer);
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  glBindTexture(GL_TEXTURE_2D, _color);
}

// Binds no framebuffer, so a copy can be made between drawing a picture and taking it.
ColorCopy::ColorCopy(IVec2 size) : _size(size) {
  glBindTexture(GL_TEXTURE_2D, _color);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
  SetSampling(GL_LINEAR, GL_LINEAR);
}

void ColorCopy::Take(IVec2 corner) const {
  glBindTexture(GL_TEXTURE_2D, _color);
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, corner.x, corner.y, _size.x, _size.y);
}

ShadowMap::ShadowMap(int size) : _size(size) {
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  AttachTexture(GL_DEPTH_ATTACHMENT, _depth, GL_DEPTH_COMPONENT16, IVec2(size));
  // Applies to the depth texture that AttachTexture left bound. Shadow samplers then get the
  // outcome of a depth comparison instead of the depth.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

void ShadowMap::BindForDrawing() const {
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glViewport(0, 0, _size, _size);
  // Clearing obeys both the scissor and the depth mask, so these two lines must come before it.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  // The rim stays clear, so that all beyond the map is in the sun.
  glEnable(GL_SCISSOR_TEST);
  // For a size of 1024 this lets drawing reach texels 1 to 1022, and leaves 0 and 1023 at the
  // cleared depth.
  glScissor(1, 1, _size - 2, _size - 2);
}

Image ReadPixels(IVec2 size) {
  Image image = Image::Filled(size.x, size.y, {});
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  for (Rgba8& pixel : image.pixels) {
    // Alpha 0 would divide by zero, and 255 changes nothing.
    if (pixel.a == 0 || pixel.a == 255) continue;
    // Undoes the multiplication by alpha: 64 at alpha 128 becomes 127. The limit catches channels
    // above their alpha, such as 200 at 100, which would give 510.
    for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = std::min(*channel * 255 / pixel.a, 255);
  }
  return image;
}

}  // namespace hn::gl
