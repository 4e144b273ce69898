/*
 * Hands an object's mesh and material to the draw list: a plain renderer with one world matrix, a
 * skinned one with a matrix for each joint. A private copy made for editing replaces the shared
 * resource until another is set. Swapping either resource invalidates the static batch, if there
 * is one.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/render/static_batch.h"
#include "engine/scene/object.h"

namespace hn {

MeshRenderer::MeshRenderer(MeshRef mesh, MaterialRef material)
    : _mesh(std::move(mesh)), _material(std::move(material)) {}

void MeshRenderer::SetSharedMesh(MeshRef mesh) {
  if (mesh == _mesh) return;
  _mesh = std::move(mesh);
  _ownMesh.reset();
  InvalidateBatch();
}

Mesh& MeshRenderer::OwnMesh() {
  if (!_ownMesh) {
    // Both pointers hold the same copy, so drawing needs no separate case for an edited mesh.
    _mesh = _ownMesh = _mesh ? std::make_shared<Mesh>(*_mesh) : std::make_shared<Mesh>();
    InvalidateBatch();
  }
  return *_ownMesh;
}

void MeshRenderer::SetSharedMaterial(MaterialRef material) {
  if (material == _material) return;
  _material = std::move(material);
  _ownMaterial.reset();
  InvalidateBatch();
}

Material& MeshRenderer::OwnMaterial() {
  if (!_ownMaterial) {
    _material = _ownMaterial = std::make_shared<Material>(_material ? *_material : *Material::Standard());
    InvalidateBatch();
  }
  return *_ownMaterial;
}

Bounds MeshRenderer::WorldBounds() const {
  return _mesh ? _mesh->LocalBounds().Transformed(Owner().World().Matrix()) : Bounds();
}

void MeshRenderer::Submit(DrawList& list) {
  // The renderer draws itself again as soon as the batch stops running or is gone.
  if (_merged && _batch && _batch->IsRunning()) return;
  list.Add({_mesh, _material, castsShadows, seeThrough}, Owner().World().Matrix());
}

void MeshRenderer::OnEnable() {
  Drawable::OnEnable();
  // One that comes back together with its batch is still part of it.
  if (!_merged) InvalidateBatch();
}

void MeshRenderer::InvalidateBatch() {
  if (_batch) _batch->Invalidate();
}

std::vector<Mat4> SkinnedMeshRenderer::JointMatrices() {
  // Joint names are looked up only after the mesh was swapped, not at each draw.
  if (_boundMesh != SharedMesh()) {
    _boundMesh = SharedMesh();
    _joints.clear();
    if (_boundMesh) {
      for (const std::string& name : _boundMesh->Joints()) _joints.emplace_back(Owner().Find(name));
    }
  }
  std::vector<Mat4> matrices;
  for (const Handle<Object>& joint : _joints) {
    // A joint without an object takes the owner's transform, so that there is still one matrix per
    // joint name and the joint numbers in the vertices keep fitting.
    const Object& object = joint ? *joint : Owner();
    Transform world = object.World();
    // A hidden joint takes its vertices with it.
    if (&object != &Owner() && !object.IsActive()) world.scale = Vec3(1e-6f);
    matrices.push_back(world.Matrix());
  }
  return matrices;
}

void SkinnedMeshRenderer::Submit(DrawList& list) {
  list.Add({SharedMesh(), SharedMaterial(), castsShadows, seeThrough}, JointMatrices());
}

}  // namespace hn
