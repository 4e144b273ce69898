#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/bounds.h"
#include "engine/render/image.h"

namespace hn {

struct Vertex {
  Vec3 position{0};
  Vec3 normal{0, 1, 0};
  /// A point of the material's texture, or of the palette atlas when it has none.
  Vec2 uv{0};
  Rgba8 tint;
  uint16_t glow = 0;   ///< 1 ignores the light.
  uint16_t joint = 0;  ///< Index into Mesh::Joints().
};

/// Indexed triangles. The cross product of a triangle's first two edges points out of its front.
class Mesh {
public:
  Mesh() = default;
  Mesh(std::vector<Vertex> vertices, std::vector<uint32_t> indices, std::vector<std::string> joints = {});

  const std::vector<Vertex>& Vertices() const { return _vertices; }
  const std::vector<uint32_t>& Indices() const { return _indices; }
  /// For a SkinnedMeshRenderer: the objects that the vertices are relative to. An empty name is its own object.
  const std::vector<std::string>& Joints() const { return _joints; }
  const Bounds& LocalBounds() const { return _bounds; }
  int TriangleCount() const { return _triangleCount; }

  /// For a mesh that only a GPU needs once it is there: keeps the bounds and the count, frees the rest.
  void LetGoOfData();
  bool HasData() const { return _triangleCount == 0 || !_indices.empty(); }

  std::vector<Vec2> Uvs() const;
  /// One point a vertex.
  void SetUvs(std::span<const Vec2> uvs);
  /// Points every vertex at one spot: with the palette atlas, a coat of paint.
  void FillUvs(Vec2 uv);

  /// Rises with every change.
  uint32_t Revision() const { return _revision; }

private:
  std::vector<Vertex> _vertices;
  std::vector<uint32_t> _indices;
  std::vector<std::string> _joints;
  Bounds _bounds;
  int _triangleCount = 0;
  uint32_t _revision = 0;
};

using MeshRef = std::shared_ptr<const Mesh>;

}  // namespace hn
