/*
 * Gathers faces, shapes and whole meshes into one vertex and index list, which Build hands over as
 * a mesh. Shapes and bare corners take the current paint, while appended meshes and ready-made
 * vertices keep their own.
 */
#include "engine/render/mesh_builder.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/render/model/shapes.h"
#include "engine/render/palette.h"

namespace hn {
namespace {

void AddShape(MeshBuilder& builder, shapes::Faces faces, Vec3 center) {
  for (shapes::Face& face : faces) {
    for (Vec3& corner : face) corner += center;
    builder.AddFace(face);
  }
}

}  // namespace

// Affects only what is added later.
MeshBuilder& MeshBuilder::Paint(std::string_view color, bool glows) {
  _look.uv = palette::Point(color);
  _look.glow = glows;
  return *this;
}

MeshBuilder& MeshBuilder::AddFace(std::span<const Vec3> corners) {
  std::vector<Vertex> vertices(corners.size(), _look);
  for (size_t i = 0; i < corners.size(); ++i) vertices[i].position = corners[i];
  return AddFace(vertices);
}

MeshBuilder& MeshBuilder::AddFace(std::span<const Vertex> corners) {
  // Sums the normals of the fan's triangles, so a few corners in a straight line don't spoil the
  // result.
  Vec3 normal(0);
  for (size_t i = 2; i < corners.size(); ++i) {
    normal += shapes::AreaNormal(std::array{corners[0].position, corners[i - 1].position, corners[i].position});
  }
  // Drops faces with fewer than three corners or almost no area, whose normal could not be
  // normalized.
  if (glm::length(normal) < 1e-10f) return *this;
  normal = glm::normalize(normal);

  const auto first = static_cast<uint32_t>(_vertices.size());
  // Faces share no vertices, so each keeps its own flat normal.
  for (const Vertex& corner : corners) _vertices.emplace_back(corner).normal = normal;
  // Fans out from the first corner, which suits convex faces. Four corners starting at vertex 8
  // give 8, 9, 10 and 8, 10, 11.
  for (uint32_t i = 2; i < corners.size(); ++i) _indices.insert(_indices.end(), {first, first + i - 1, first + i});
  return *this;
}

MeshBuilder& MeshBuilder::AddFloor(Vec3 center, Vec2 size) {
  const Vec3 x = kRight * (size.x / 2), z = kForward * (size.y / 2);
  return AddFace(std::array{center - x - z, center - x + z, center + x + z, center + x - z});
}

MeshBuilder& MeshBuilder::AddBox(Vec3 center, Vec3 size, float bevel) {
  AddShape(*this, shapes::Box(size, bevel), center);
  return *this;
}

MeshBuilder& MeshBuilder::AddCylinder(Vec3 center, float radius, float height, int sides) {
  AddShape(*this, shapes::Cone(radius, radius, height, 0, {sides}), center);
  return *this;
}

MeshBuilder& MeshBuilder::Append(const Mesh& mesh, const Mat4& transform) {
  // The inverse transpose keeps normals perpendicular under uneven scaling. The transform must be
  // invertible.
  const glm::mat3 turnsNormals = glm::transpose(glm::inverse(glm::mat3(transform)));
  const auto first = static_cast<uint32_t>(_vertices.size());
  for (Vertex vertex : mesh.Vertices()) {
    vertex.position = transform * Vec4(vertex.position, 1);
    vertex.normal = glm::normalize(turnsNormals * vertex.normal);
    _vertices.push_back(vertex);
  }
  const size_t firstIndex = _indices.size();
  for (uint32_t index : mesh.Indices()) _indices.push_back(first + index);
  // A mirroring transform turns triangles inside out. Reversing the new indices turns them back:
  // a, b, c, d, e, f becomes f, e, d, c, b, a. Starting at firstIndex spares what was there
  // before.
  if (glm::determinant(turnsNormals) < 0) std::reverse(_indices.begin() + firstIndex, _indices.end());
  return *this;
}

MeshRef MeshBuilder::Build() {
  // Leaves the builder empty for another mesh, but the paint stays.
  return std::make_shared<Mesh>(std::exchange(_vertices, {}), std::exchange(_indices, {}));
}

}  // namespace hn
