#include "engine/render/gl/resources.h"

#include <cstddef>

namespace hn::gl {
namespace {

template <class T>
void Fill(GLenum target, GLuint buffer, const std::vector<T>& values) {
  glBindBuffer(target, buffer);
  glBufferData(target, static_cast<GLsizeiptr>(values.size() * sizeof(T)), values.data(), GL_STATIC_DRAW);
}

void UploadPremultiplied(int width, int height, const void* pixels) {
  const auto* first = static_cast<const uint8_t*>(pixels);
  std::vector<uint8_t> bytes(first, first + static_cast<size_t>(width) * height * 4);
  for (size_t i = 0; i < bytes.size(); i += 4) {
    for (size_t channel = 0; channel < 3; ++channel)
      bytes[i + channel] = (bytes[i + channel] * bytes[i + 3] + 127) / 255;
  }
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
}

void Upload(const Texture& texture) {
  const int width = texture.Width(), height = texture.Height();
  bool mipmapped = false;
  switch (texture.GetSource()) {
    case Texture::Source::Pixels: UploadPremultiplied(width, height, texture.Bytes().data()); break;
    case Texture::Source::File: {
      const Image image = Image::LoadPng(texture.File());
      UploadPremultiplied(image.width, image.height, image.pixels.data());
      glGenerateMipmap(GL_TEXTURE_2D);
      mipmapped = true;
      break;
    }
    case Texture::Source::Coverage:
      glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, texture.Bytes().data());
      for (GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
      }
      break;
    case Texture::Source::Target:
    case Texture::Source::Portrait:
      UploadPremultiplied(width, height, Image::Filled(width, height, {0, 0, 0, 0}).pixels.data());
      break;
  }
  SetSampling(mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR, GL_LINEAR,
              texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

}  // namespace

void Resources::Bind(const MeshRef& mesh) {
  GpuMesh& copy = _meshes[mesh];
  glBindVertexArray(copy.array);
  if (std::exchange(copy.revision, mesh->Revision()) == mesh->Revision()) return;
  Fill(GL_ARRAY_BUFFER, copy.vertices, mesh->Vertices());
  Fill(GL_ELEMENT_ARRAY_BUFFER, copy.indices, mesh->Indices());
  SetAttribute<Vertex>(0, 3, GL_FLOAT, offsetof(Vertex, position));
  SetAttribute<Vertex>(1, 3, GL_FLOAT, offsetof(Vertex, normal));
  SetAttribute<Vertex>(2, 2, GL_FLOAT, offsetof(Vertex, uv));
  SetAttribute<Vertex>(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, tint));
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
