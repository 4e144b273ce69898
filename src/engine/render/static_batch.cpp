/*
 * Merges the meshes of still objects into chunks with one material each. MergeIfStale does the
 * work: Adopt collects the renderers and marks them, Divide cuts every kind into neighbouring
 * lots, and ChunkMesh trims and orders each lot's triangles. Submit then lists the finished
 * chunks. While enabled, a batch stands in the list of Graphics that the renderer walks before it
 * draws.
 */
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

// Smaller chunks cull better, larger ones need fewer draw calls.
constexpr int kChunkTriangles = 1800;

struct Member {
  const MeshRenderer* renderer;
  Bounds bounds;
};

// Halves the members across their longer side until each lot is light enough to be a chunk.
void Divide(std::span<Member> members, std::vector<std::span<Member>>& lots) {
  // Reorders the members in place, and the lots are views into them, so the caller's vectors must
  // outlive the lots.
  int triangles = 0;
  Bounds centers;
  for (const Member& member : members) {
    triangles += member.renderer->SharedMesh()->TriangleCount();
    centers.Add(member.bounds.Center());
  }
  const int axis = centers.Size().x > centers.Size().z ? 0 : 2;
  // A lot narrower than 2 stays whole even above the limit: members on one spot could be halved
  // for ever. Above that width, the lowest and highest centres fall on different sides, so neither
  // half is empty.
  if (triangles <= kChunkTriangles || centers.Size()[axis] < 2) return lots.push_back(members);
  const auto isLow = [&](const Member& member) { return member.bounds.Center()[axis] < centers.Center()[axis]; };
  // Stable, to keep the order from high to low that MergeIfStale has set up.
  const size_t lowCount = std::ranges::stable_partition(members, isLow).begin() - members.begin();
  Divide(members.first(lowCount), lots);
  Divide(members.subspan(lowCount), lots);
}

using Triangle = std::span<const uint32_t, 3>;

// All but those that lie on the floor, where no one can see them.
std::vector<Triangle> SeenTriangles(const Mesh& mesh) {
  // The merged mesh is in world space, so this is the height above the world's zero, not above the
  // object's foot.
  const auto isSole = [&](uint32_t index) {
    const Vertex& vertex = mesh.Vertices()[index];
    return vertex.normal.y < -0.99f && vertex.position.y < 0.2f;
  };
  std::vector<Triangle> triangles;
  for (size_t first = 0; first < mesh.Indices().size(); first += 3) {
    const Triangle triangle(&mesh.Indices()[first], 3);
    // One corner that is higher or faces elsewhere keeps the whole triangle.
    if (!std::ranges::all_of(triangle, isSole)) triangles.push_back(triangle);
  }
  return triangles;
}

std::shared_ptr<Mesh> ChunkMesh(const Mesh& mesh, bool castsShadows) {
  std::vector<Triangle> triangles = SeenTriangles(mesh);
  // Floors are layers of flat faces. With the top one first, what it covers is never shaded.
  if (!castsShadows) {
    // The first corner's height stands for the triangle, which is exact for level faces.
    std::ranges::stable_sort(triangles, {},
                             [&](Triangle triangle) { return -mesh.Vertices()[triangle[0]].position.y; });
  }

  constexpr uint32_t kDropped = UINT32_MAX;
  std::vector<Vertex> vertices;
  // Maps old indices to new ones, so a shared vertex is copied once and unused ones are left out.
  // Triangles 5 7 9 and 5 9 4 become 0 1 2 and 0 2 3.
  std::vector<uint32_t> indices, places(mesh.Vertices().size(), kDropped);
  vertices.reserve(places.size());
  for (const Triangle triangle : triangles) {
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
  // Skips the whole branch. The batch's own object is let through, since it carries this very
  // StaticBatch.
  if (object.Get<Animator>() || (&object != &Owner() && object.Get<StaticBatch>())) return;
  for (const auto& component : object.Components()) {
    auto* renderer = dynamic_cast<MeshRenderer*>(component.get());
    if (!renderer) continue;
    const bool suits = renderer->_mesh && renderer->_mesh->TriangleCount() > 0 && renderer->_mesh->Joints().empty() &&
                       !renderer->_ownMesh && renderer->_material && !renderer->_ownMaterial &&
                       renderer->_material->blend == Material::Blend::Opaque;
    // A suitable renderer that is not running still gets its batch, but is not merged.
    renderer->_batch = suits ? this : nullptr;
    renderer->_merged = suits && renderer->IsRunning();
    if (renderer->_merged) merged.push_back(renderer);
  }
  for (Object* child : object.Children()) Adopt(*child, merged);
}

void StaticBatch::MergeIfStale(int renderer, const std::function<void(const MeshRef&)>& upload) {
  // Merges again after Invalidate, when a member has gone or stopped running, or when another
  // renderer draws.
  if (!_stale && !LostMembers() && _mergedFor == renderer) return;
  _stale = false;
  _mergedFor = renderer;
  std::vector<MeshRenderer*> renderers;
  Adopt(Owner(), renderers);
  _members.assign(renderers.begin(), renderers.end());

  // Materials and flags are never mixed within a lot, so its first member can speak for the rest
  // below.
  std::map<std::tuple<MaterialRef, bool, bool>, std::vector<Member>> kinds;
  for (const MeshRenderer* renderer : renderers) {
    kinds[{renderer->_material, renderer->castsShadows, renderer->seeThrough}].push_back(
        {renderer, renderer->WorldBounds()});
  }
  std::vector<std::span<Member>> lots;
  for (auto& [kind, members] : kinds) {
    // Cameras look down, so what is high hides what is low and saves shading it.
    std::ranges::stable_sort(members, {}, [](const Member& member) { return -member.bounds.max.y; });
    Divide(members, lots);
  }

  _chunks.clear();
  for (const std::span<Member> lot : lots) {
    MeshBuilder builder;
    // World matrices are baked into the vertices, which is why Submit passes an identity matrix.
    for (const auto& [renderer, bounds] : lot) builder.Append(*renderer->_mesh, renderer->Owner().World().Matrix());
    const MeshRenderer& first = *lot[0].renderer;
    _chunks.push_back(
        {ChunkMesh(*builder.Build(), first.castsShadows), first._material, first.castsShadows, first.seeThrough});
    // The upload must come first, as the mesh gives up its data right after.
    upload(_chunks.back().mesh);
    _chunks.back().mesh->LetGoOfData();
  }
}

// Notices members that leave. A renderer that starts to run is not in the list and is not found
// here.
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
