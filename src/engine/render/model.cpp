/*
 * Turns model requests into cached models and meshes, and models into scene objects. A request is
 * built by the model library on a cache miss; its nodes then become child objects, drawn either by
 * a MeshRenderer per surface or by a single skinned mesh whose joints are the groups. Both ways
 * build the object tree with the same helper, and both count on parents coming before their
 * children in the node list.
 */
#include "engine/render/model.h"

#include "engine/core/content_error.h"
#include "engine/render/asset_cache.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model/library.h"
#include "engine/scene/object.h"

namespace hn {
namespace {

// Compares the pointer, not the contents. It works because opaque surfaces without a texture are
// given the shared standard material itself.
bool IsPlain(const Model::Surface& surface) { return surface.material == Material::Standard(); }

/// The object of each node.
std::vector<Object*> AddGroups(Object& root, const Model& model) {
  std::vector<Object*> objects{&root};
  // Node 0 is `root` itself, whose name, place and active state are left alone.
  for (const Model::Node& node : std::span(model.nodes).subspan(1)) {
    objects.push_back(&objects[node.parent]->AddChild(node.name, node.position, node.rotation));
    objects.back()->SetActive(node.active);
  }
  return objects;
}

void AddSurface(Object& object, const Model::Surface& surface) {
  object.Add<MeshRenderer>(surface.mesh, surface.material).castsShadows = surface.castsShadows;
}

MeshRef Skin(const Model& model) {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<std::string> joints;
  for (const Model::Node& node : model.nodes) {
    const size_t verticesBefore = vertices.size();
    for (const Model::Surface& surface : node.surfaces) {
      if (!IsPlain(surface)) continue;
      // Indices go in before the vertices, while the vertex count is still this surface's offset:
      // after 24 vertices, index 2 becomes 26.
      for (uint32_t index : surface.mesh->Indices()) indices.push_back(static_cast<uint32_t>(vertices.size()) + index);
      for (const Vertex& vertex : surface.mesh->Vertices()) {
        vertices.emplace_back(vertex).joint = static_cast<uint16_t>(joints.size());
      }
    }
    // Only a node that added vertices becomes a joint, so joint numbers can differ from node
    // numbers. If node 1 is empty, node 2 gets joint 1.
    if (vertices.size() > verticesBefore) joints.push_back(node.parent < 0 ? "" : node.name);
  }
  return std::make_shared<Mesh>(std::move(vertices), std::move(indices), std::move(joints));
}

}  // namespace

Mat4 Model::NodeTransform(int node) const {
  if (node < 0) return Mat4(1);
  return NodeTransform(nodes[node].parent) * Transform{nodes[node].position, nodes[node].rotation}.Matrix();
}

std::vector<PlacedMesh> Model::Meshes() const {
  std::vector<PlacedMesh> meshes;
  std::vector<bool> shown;
  for (const Node& node : nodes) {
    const int index = static_cast<int>(shown.size());
    // The parent's flag is already final here, so one inactive group hides everything below it.
    shown.push_back(node.active && (node.parent < 0 || shown[node.parent]));
    if (!shown.back()) continue;
    for (const Surface& surface : node.surfaces) {
      meshes.push_back({surface.mesh, surface.material, NodeTransform(index), surface.castsShadows});
    }
  }
  return meshes;
}

namespace {

// A model that no renderer draws is not needed: what else reads it, reads it while building.
bool IsDrawn(const Model& model) {
  return std::ranges::any_of(model.nodes, [](const Model::Node& node) {
    return std::ranges::any_of(node.surfaces,
                               [](const Model::Surface& surface) { return HeldElsewhere(surface.mesh); });
  });
}

}  // namespace

const Model& LoadModel(std::string_view request) {
  static AssetCache<Model> cache(IsDrawn);
  return cache.Get(request, [&] { return ModelLibrary::OfAssets().Build(request); });
}

bool HasModel(std::string_view name) { return ModelLibrary::OfAssets().Has(name); }

std::vector<std::string> ModelNames() { return ModelLibrary::OfAssets().Names(); }

const MeshRef& LoadMesh(std::string_view request) {
  const Model& model = LoadModel(request);
  // Only the root's first surface is handed out; shapes within groups do not count.
  if (model.nodes[0].surfaces.empty()) throw ContentError(request, "this model has no shapes outside its groups");
  return model.nodes[0].surfaces[0].mesh;
}

const MeshRef& LoadSkinnedMesh(std::string_view request) {
  static AssetCache<MeshRef> cache(HeldElsewhere<MeshRef>);
  return cache.Get(request, [&] { return Skin(LoadModel(request)); });
}

Object& AddModel(Object& parent, std::string_view request) {
  Object& object = parent.AddChild(LoadModel(request).nodes[0].name);
  AttachModel(object, request);
  return object;
}

void AttachModel(Object& object, std::string_view request) {
  const Model& model = LoadModel(request);
  const std::vector<Object*> objects = AddGroups(object, model);
  for (size_t node = 0; node < objects.size(); ++node) {
    const auto& surfaces = model.nodes[node].surfaces;
    // The first surface sits on the node's own object and each further one on a new child, so no
    // object gets two renderers here.
    for (size_t i = 0; i < surfaces.size(); ++i) {
      AddSurface(i == 0 ? *objects[node] : objects[node]->AddChild("Surface"), surfaces[i]);
    }
  }
}

// Only plain surfaces show up this way, as Skin passes over textured and blended ones. The groups
// are made first because the renderer finds its joints among them by name.
void AttachSkinnedModel(Object& object, std::string_view request) {
  AddGroups(object, LoadModel(request));
  object.Add<SkinnedMeshRenderer>(LoadSkinnedMesh(request));
}

}  // namespace hn
