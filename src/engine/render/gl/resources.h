#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/render/gl/gl.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace hn::gl {

struct GpuMesh {
  VertexArrayName array;
  BufferName vertices;
  BufferName indices;
  std::optional<uint32_t> revision;
};

/// Premultiplied, with its top row first.
struct GpuTexture {
  TextureName name;
  std::optional<uint32_t> revision;
  bool painted = false;  ///< Of a portrait.
};

/// The GL copies of meshes and textures, made when first bound and kept as long as their originals live.
class Resources {
public:
  void Bind(const MeshRef& mesh);
  /// To the active texture unit.
  GpuTexture& Bind(const TextureRef& texture);
  void DropUnused();

private:
  template <class Original, class Copy>
  using Copies = std::map<std::weak_ptr<Original>, Copy, std::owner_less<>>;

  Copies<const Mesh, GpuMesh> _meshes;
  Copies<Texture, GpuTexture> _textures;
};

}  // namespace hn::gl
