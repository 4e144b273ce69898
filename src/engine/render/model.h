#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/portrait.h"

namespace hn {

/// A model of assets/models/, built into meshes. See docs/models.md.
struct Model {
  struct Surface {
    MeshRef mesh;
    MaterialRef material;
    bool castsShadows = true;
  };

  /// The model itself or one of its groups.
  struct Node {
    std::string name;
    int parent = -1;
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    bool active = true;
    std::vector<Surface> surfaces;
  };

  /// The box around a shape marked `solid`, in the model's space.
  struct Solid {
    Vec3 center;
    Vec3 size;
    Quat rotation;
  };

  /// The root comes first, and every parent before its children.
  std::vector<Node> nodes;
  std::vector<Solid> solids;
  Bounds bounds;

  /// From a node's space to the model's.
  Mat4 NodeTransform(int node) const;
  /// The surfaces of the active nodes, in the model's space.
  std::vector<PlacedMesh> Meshes() const;
};

/// A model by its name and any parameters: "drum", "rack bays=3 colour=red". It is built once and kept.
/// Throws ContentError, with file, line and reason, for a mistake in it or an unknown name.
const Model& LoadModel(std::string_view request);
bool HasModel(std::string_view name);
/// All models but the pieces, sorted.
std::vector<std::string> ModelNames();

/// The mesh of a model that is one plain surface, such as a wheel.
const MeshRef& LoadMesh(std::string_view request);
/// All plain surfaces of a model as one mesh, with its groups as the joints.
const MeshRef& LoadSkinnedMesh(std::string_view request);

/// Makes a child of `parent`, named after the model, that shows it.
Object& AddModel(Object& parent, std::string_view request);
/// Makes `object` itself show the model: the groups become its children.
void AttachModel(Object& object, std::string_view request);
/// As AttachModel, but one SkinnedMeshRenderer on `object` draws all the groups.
void AttachSkinnedModel(Object& object, std::string_view request);

}  // namespace hn
