#pragma once

#include <memory>

#include "engine/core/handle.h"
#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace hn {

class StaticBatch;

/// Draws a mesh at its object. Renderers that share a mesh and a material share a draw call too.
class MeshRenderer : public Drawable {
public:
  explicit MeshRenderer(MeshRef mesh = {}, MaterialRef material = Material::Standard());

  const MeshRef& SharedMesh() const { return _mesh; }
  void SetSharedMesh(MeshRef mesh);
  /// This renderer's own copy of its mesh, made at the first call, to be edited.
  Mesh& OwnMesh();

  const MaterialRef& SharedMaterial() const { return _material; }
  void SetSharedMaterial(MaterialRef material);
  /// This renderer's own copy of its material, made at the first call, to be edited.
  Material& OwnMaterial();

  Bounds WorldBounds() const;
  void Submit(DrawList& list) override;

  bool castsShadows = true;
  /// Opens a hole where it would hide Camera::focus: for racks and other tall scenery.
  bool seeThrough = false;

  void OnEnable() override;

private:
  friend class StaticBatch;
  void InvalidateBatch();

  MeshRef _mesh;
  MaterialRef _material;
  std::shared_ptr<Mesh> _ownMesh;
  std::shared_ptr<Material> _ownMaterial;
  Handle<StaticBatch> _batch;
  bool _merged = false;
};

/// Draws a jointed figure in one call: each vertex follows the object below this one that its joint names.
/// Meshes with the same joints can be swapped freely. See AttachSkinnedModel.
class SkinnedMeshRenderer : public MeshRenderer {
public:
  using MeshRenderer::MeshRenderer;
  void Submit(DrawList& list) override;
  /// Each joint's transform into the world.
  std::vector<Mat4> JointMatrices();

private:
  MeshRef _boundMesh;
  std::vector<Handle<Object>> _joints;
};

}  // namespace hn
