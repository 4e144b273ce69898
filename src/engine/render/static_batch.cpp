#include "engine/render/static_batch.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "engine/render/animator.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_builder.h"
#include "engine/scene/application.h"

namespace hn {
namespace {

// Pictures are few and each needs a call of its own, so they are not split up as finely.
constexpr float kTexturedChunkSize = 64;

// Leaves out the faces that lie on the floor, where no one can see them.
MeshRef WithoutSoles(const Mesh& mesh) {
  constexpr uint32_t kDropped = UINT32_MAX;
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices, places(mesh.Vertices().size(), kDropped);
  const auto isSole = [&](uint32_t index) {
    const Vertex& vertex = mesh.Vertices()[index];
    return vertex.normal.y < -0.99f && vertex.position.y < 0.2f;
  };
  for (size_t first = 0; first < mesh.Indices().size(); first += 3) {
    const auto triangle = std::span(mesh.Indices()).subspan(first, 3);
    if (std::ranges::all_of(triangle, isSole)) continue;
    for (uint32_t index : triangle) {
      if (places[index] == kDropped) {
        places[index] = static_cast<uint32_t>(vertices.size());
        vertices.push_back(mesh.Vertices()[index]);
      }
      indices.push_back(places[index]);
    }
  }
  return std::make_shared<Mesh>(std::move(vertices), std::move(indices));
}

}  // namespace

void StaticBatch::Adopt(Object& object, std::vector<MeshRenderer*>& merged) {
  if (object.Get<Animator>() || (&object != &Owner() && object.Get<StaticBatch>())) return;
  for (const auto& component : object.Components()) {
    auto* renderer = dynamic_cast<MeshRenderer*>(component.get());
    if (!renderer) continue;
    const bool suits = renderer->_mesh && renderer->_mesh->Joints().empty() && !renderer->_ownMesh &&
                       renderer->_material && !renderer->_ownMaterial &&
                       renderer->_material->blend == Material::Blend::Opaque;
    renderer->_batch = suits ? this : nullptr;
    renderer->_merged = suits && renderer->IsRunning();
    if (renderer->_merged) merged.push_back(renderer);
  }
  for (Object* child : object.Children()) Adopt(*child, merged);
}

void StaticBatch::MergeIfStale() {
  if (!std::exchange(_stale, false) && !LostMembers()) return;
  std::vector<MeshRenderer*> renderers;
  Adopt(Owner(), renderers);
  _members.assign(renderers.begin(), renderers.end());
  // Cameras look down, so what is high hides what is low and saves shading it.
  std::ranges::stable_sort(renderers, {}, [](const MeshRenderer* renderer) { return -renderer->WorldBounds().max.y; });

  std::map<std::tuple<MaterialRef, bool, bool, int, int>, MeshBuilder> builders;
  for (const MeshRenderer* renderer : renderers) {
    const float size = renderer->_material->mainTexture ? kTexturedChunkSize : chunkSize;
    const glm::ivec3 cell = glm::floor(renderer->WorldBounds().Center() / size);
    builders[{renderer->_material, renderer->castsShadows, renderer->seeThrough, cell.x, cell.z}].Append(
        *renderer->_mesh, renderer->Owner().World().Matrix());
  }
  _chunks.clear();
  for (auto& [key, builder] : builders) {
    _chunks.push_back({WithoutSoles(*builder.Build()), std::get<0>(key), std::get<1>(key), std::get<2>(key)});
  }
}

bool StaticBatch::LostMembers() const {
  return std::ranges::any_of(_members, [](const auto& member) { return !member || !member->IsRunning(); });
}

void StaticBatch::Submit(DrawList& list) {
  for (const Chunk& chunk : _chunks) {
    list.Add({chunk.mesh, chunk.material, chunk.castsShadows, chunk.seeThrough}, Mat4(1));
  }
}

void StaticBatch::OnEnable() {
  Drawable::OnEnable();
  App().Get<Graphics>()._batches.push_back(this);
}

void StaticBatch::OnDisable() {
  Drawable::OnDisable();
  std::erase(App().Get<Graphics>()._batches, this);
}

}  // namespace hn
