#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/render/mesh.h"

namespace hn {

/// Collects flat-shaded faces into a mesh: for what depends on data, such as the floor of a warehouse.
/// Anything with a fixed shape is better written as a model.
class MeshBuilder {
public:
  /// Chooses the palette colour of what is added next.
  MeshBuilder& Paint(std::string_view color, bool glows = false);

  /// A convex face. It shows to the side from which its corners run clockwise.
  MeshBuilder& AddFace(std::span<const Vec3> corners);
  /// A face with a look of its own at each corner; their normals are worked out.
  MeshBuilder& AddFace(std::span<const Vertex> corners);
  /// A level rectangle that faces up; `size` is along x and z.
  MeshBuilder& AddFloor(Vec3 center, Vec2 size);
  MeshBuilder& AddBox(Vec3 center, Vec3 size, float bevel = 0);
  /// Upright.
  MeshBuilder& AddCylinder(Vec3 center, float radius, float height, int sides = 10);
  /// Another mesh, in its own colours.
  MeshBuilder& Append(const Mesh& mesh, const Mat4& transform = Mat4(1));

  bool Empty() const { return _indices.empty(); }
  /// Hands over the mesh and starts afresh.
  MeshRef Build();

private:
  Vertex _look;
  std::vector<Vertex> _vertices;
  std::vector<uint32_t> _indices;
};

}  // namespace hn
