#pragma once

#include <functional>
#include <vector>

#include "engine/render/mesh_renderer.h"

namespace hn {

/// Promises that nothing on or below its object moves. When first drawn it merges their opaque meshes into chunks
/// of neighbours, which are culled one by one.
///
/// It leaves alone whatever is under an Animator or another StaticBatch, and renderers with their own mesh or
/// material. Showing or hiding a merged object works but merges again, so give a part that comes and goes often, such
/// as a wall set, a batch of its own.
class StaticBatch : public Drawable {
public:
  /// Merges again before the next drawing.
  void Invalidate() { _stale = true; }
  /// The new chunks go to `upload` once each, after which they keep only their bounds and count: the merged copies
  /// are a large share of a level and nothing but the GPU reads them. So a renderer other than the one that uploaded
  /// them, known by its id, has them merged again.
  void MergeIfStale(int renderer, const std::function<void(const MeshRef&)>& upload);
  void Submit(DrawList& list) override;

  void OnEnable() override;
  void OnDisable() override;

private:
  struct Chunk {
    std::shared_ptr<Mesh> mesh;
    MaterialRef material;
    bool castsShadows;
    bool seeThrough;
  };

  /// Takes charge of the renderers on and below `object`, and lists those to merge.
  void Adopt(Object& object, std::vector<MeshRenderer*>& merged);
  bool LostMembers() const;

  std::vector<Chunk> _chunks;
  std::vector<Handle<MeshRenderer>> _members;
  bool _stale = true;
  int _mergedFor = 0;
};

}  // namespace hn
