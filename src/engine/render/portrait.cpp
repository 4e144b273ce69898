/*
 * Flattens an object tree into loose meshes with transforms into the root's space. Skinned meshes
 * are baked into new ones, which no longer follow their joints; the others are shared.
 */
#include "engine/render/portrait.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace hn {
namespace {

// A skinned mesh in the pose that its joints hold now, in the world.
MeshRef Posed(SkinnedMeshRenderer& renderer) {
  const std::vector<Mat4> joints = renderer.JointMatrices();
  std::vector<Vertex> vertices = renderer.SharedMesh()->Vertices();
  for (Vertex& vertex : vertices) {
    // Reads the joint and resets it to 0, as the baked mesh is made without joints.
    const Mat4& joint = joints.at(std::exchange(vertex.joint, 0));
    vertex.position = joint * Vec4(vertex.position, 1);
    vertex.normal = glm::normalize(glm::mat3(joint) * vertex.normal);
  }
  return std::make_shared<Mesh>(std::move(vertices), renderer.SharedMesh()->Indices());
}

}  // namespace

std::vector<PlacedMesh> MeshesOf(Object& root) {
  const Mat4 toRoot = glm::inverse(root.World().Matrix());
  std::vector<PlacedMesh> meshes;
  for (MeshRenderer* renderer : root.GetAllInChildren<MeshRenderer>()) {
    if (!renderer->IsEnabled() || !renderer->SharedMesh()) continue;
    auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(renderer);
    // Posed vertices are in the world already, so their object's own matrix must not be applied
    // again.
    meshes.push_back({skinned ? Posed(*skinned) : renderer->SharedMesh(), renderer->SharedMaterial(),
                      skinned ? toRoot : toRoot * renderer->Owner().World().Matrix(), renderer->castsShadows});
  }
  return meshes;
}

}  // namespace hn
