/*
 * Collects the items of a picture and keeps the matrices of all of them in one array, where each
 * item finds its own by first index and count.
 */
#include "engine/render/draw_list.h"

#include <stdexcept>

namespace hn {

void DrawList::Add(Item item, std::span<const Mat4> joints) {
  if (!item.mesh || !item.material || item.mesh->TriangleCount() == 0 || joints.empty()) return;
  if (joints.size() > kMostMatrices) throw std::length_error("a mesh has too many joints");
  item.firstMatrix = static_cast<int>(_matrices.size());
  item.matrixCount = static_cast<int>(joints.size());
  // A negative determinant means that the transform mirrors the mesh, which reverses the winding
  // of its triangles.
  item.insideOut = glm::determinant(glm::mat3(joints[0])) < 0;
  for (const Mat4& joint : joints) {
    item.bounds.Add(item.mesh->LocalBounds().Transformed(joint));
    _matrices.push_back(joint);
  }
  _items.push_back(std::move(item));
}

}  // namespace hn
