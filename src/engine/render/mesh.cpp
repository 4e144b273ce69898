/*
 * Holds a mesh's vertices and indices, and counts changes to its texture points so that users of
 * the data can notice them.
 */
#include "engine/render/mesh.h"

#include <stdexcept>

namespace hn {

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<uint32_t> indices, std::vector<std::string> joints)
    : _vertices(std::move(vertices)), _indices(std::move(indices)), _joints(std::move(joints)) {
  _vertices.shrink_to_fit();
  _indices.shrink_to_fit();
  _triangleCount = static_cast<int>(_indices.size() / 3);
  for (const Vertex& vertex : _vertices) _bounds.Add(vertex.position);
}

// The triangle count stays, which is how HasData tells an emptied mesh from one without triangles.
void Mesh::LetGoOfData() {
  _vertices = {};
  _indices = {};
}

std::vector<Vec2> Mesh::Uvs() const {
  std::vector<Vec2> uvs;
  uvs.reserve(_vertices.size());
  for (const Vertex& vertex : _vertices) uvs.push_back(vertex.uv);
  return uvs;
}

void Mesh::SetUvs(std::span<const Vec2> uvs) {
  // Checked before anything is written, so a refused call leaves both points and revision as they
  // were.
  if (uvs.size() != _vertices.size()) throw std::invalid_argument("a mesh needs one texture point a vertex");
  for (size_t i = 0; i < uvs.size(); ++i) _vertices[i].uv = uvs[i];
  ++_revision;
}

void Mesh::FillUvs(Vec2 uv) {
  for (Vertex& vertex : _vertices) vertex.uv = uv;
  ++_revision;
}

}  // namespace hn
