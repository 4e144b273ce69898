/*
 * Makes and refreshes the GL copies of meshes and textures. Bind finds or creates a copy, binds
 * it, and uploads only when the stored revision differs from the original's. The maps hold weak
 * pointers and so keep no original alive; DropUnused erases the copies whose originals are gone,
 * which deletes GL objects and needs the context to be current.
 */
#include "engine/render/gl/resources.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <stdexcept>

namespace hn::gl {
namespace {

template <class T>
void Fill(GLenum target, GLuint buffer, const std::vector<T>& values) {
  glBindBuffer(target, buffer);
  glBufferData(target, static_cast<GLsizeiptr>(values.size() * sizeof(T)), values.data(), GL_STATIC_DRAW);
}

Image PixelsOf(const Texture& texture) {
  Image image = Image::Filled(texture.Width(), texture.Height(), {});
  // Copies all the bytes, so they must not exceed four for each pixel of the texture's size.
  std::memcpy(static_cast<void*>(image.pixels.data()), texture.Bytes().data(), texture.Bytes().size());
  return image;
}

Image Premultiplied(Image image) {
  for (Rgba8& pixel : image.pixels) {
    if (pixel.a == 255) continue;
    // Adding 127 rounds to the nearest: 200 at alpha 200 gives 40127 / 255 = 157, where plain
    // division would give 156.
    for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
  }
  return image;
}

Image Halved(const Image& image) {
  // A side of 1 stays 1 while the other one still shrinks.
  Image half = Image::Filled(std::max(image.width / 2, 1), std::max(image.height / 2, 1), {});
  for (int y = 0; y < half.height; ++y) {
    const int top = (y * image.height + half.height / 2) / half.height, bottom = std::min(top + 1, image.height - 1);
    for (int x = 0; x < half.width; ++x) {
      // A width of 4 averages columns 0 and 1, then 2 and 3. A width of 5 takes 0 and 1, then 3
      // and 4, and skips the middle one. At width 1 both are column 0.
      const int left = (x * image.width + half.width / 2) / half.width, right = std::min(left + 1, image.width - 1);
      // The 2 rounds to the nearest. The colours are premultiplied by now, so clear pixels do not
      // bleed theirs into the mean.
      const auto mean = [&](uint8_t Rgba8::*channel) {
        return static_cast<uint8_t>((image.At(left, top).*channel + image.At(right, top).*channel +
                                     image.At(left, bottom).*channel + image.At(right, bottom).*channel + 2) /
                                    4);
      };
      half.At(x, y) = {mean(&Rgba8::r), mean(&Rgba8::g), mean(&Rgba8::b), mean(&Rgba8::a)};
    }
  }
  return half;
}

void UploadLevel(const Image& image, GLint level = 0) {
  glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               image.pixels.data());
}

// For glGenerateMipmap a software renderer compiles shaders, and then draws each level as a frame of its own.
void UploadMipmapped(Image image) {
  UploadLevel(image);
  // Goes on down to 1 x 1: an 8 x 2 image gets levels of 4 x 1, 2 x 1 and 1 x 1. With a level
  // missing, the texture would be incomplete and could not be sampled with mipmaps.
  for (GLint level = 1; image.pixels.size() > 1; ++level) {
    image = Halved(image);
    UploadLevel(image, level);
  }
}

// Fills the texture that is bound to the active unit, so Bind binds before it calls this.
void Upload(const Texture& texture) {
  const int width = texture.Width(), height = texture.Height();
  bool mipmapped = false;
  switch (texture.GetSource()) {
    case Texture::Source::Pixels: UploadLevel(Premultiplied(PixelsOf(texture))); break;
    case Texture::Source::File:
      UploadMipmapped(Premultiplied(Image::LoadPng(texture.File())));
      mipmapped = true;
      break;
    case Texture::Source::Coverage:
      // Rows of single bytes need not be a multiple of 4 long, as the default expects. Pixels of
      // four bytes fit either setting, so it is not put back.
      glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, texture.Bytes().data());
      // Green, blue and alpha all read the red channel, so coverage c becomes (c, c, c, c), which
      // is premultiplied white.
      for (GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
      }
      break;
    case Texture::Source::Target:
    // Reserves the storage, transparent until something is drawn into it.
    case Texture::Source::Portrait: UploadLevel(Image::Filled(width, height, {0, 0, 0, 0})); break;
  }
  SetSampling(mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR, GL_LINEAR,
              texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

}  // namespace

void Resources::Bind(const MeshRef& mesh) {
  GpuMesh& copy = _meshes[mesh];
  glBindVertexArray(copy.array);
  // Stores the new revision and compares the old one. A new copy has none, which equals no
  // revision, so it is always filled.
  if (std::exchange(copy.revision, mesh->Revision()) == mesh->Revision()) return;
  if (!mesh->HasData()) throw std::logic_error("a mesh that let go of its data was never uploaded here");
  Fill(GL_ARRAY_BUFFER, copy.vertices, mesh->Vertices());
  Fill(GL_ELEMENT_ARRAY_BUFFER, copy.indices, mesh->Indices());
  SetAttribute<Vertex>(0, 3, GL_FLOAT, offsetof(Vertex, position));
  SetAttribute<Vertex>(1, 3, GL_FLOAT, offsetof(Vertex, normal));
  SetAttribute<Vertex>(2, 2, GL_FLOAT, offsetof(Vertex, uv));
  SetAttribute<Vertex>(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, tint));
  // Shorts are not scaled, so the shader gets their whole values.
  SetAttribute<Vertex>(4, 2, GL_UNSIGNED_SHORT, offsetof(Vertex, glow));
}

GpuTexture& Resources::Bind(const TextureRef& texture) {
  GpuTexture& copy = _textures[texture];
  glBindTexture(GL_TEXTURE_2D, copy.name);
  if (std::exchange(copy.revision, texture->Revision()) != texture->Revision()) Upload(*texture);
  return copy;
}

void Resources::DropUnused() {
  const auto unused = [](const auto& entry) { return entry.first.expired(); };
  std::erase_if(_meshes, unused);
  std::erase_if(_textures, unused);
}

}  // namespace hn::gl
