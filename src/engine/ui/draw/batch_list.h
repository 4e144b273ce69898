#pragma once

#include <span>
#include <vector>

#include "engine/render/overlay.h"
#include "engine/ui/geometry.h"

namespace hn {

/// A frame's triangles, in few batches: a polygon is drawn ahead of its turn, with others of its texture, when
/// it overlaps nothing that it jumps.
class BatchList {
public:
  void Clear();
  /// A convex polygon.
  void Add(std::span<const OverlayVertex> polygon, const TextureRef& texture);
  void Submit(OverlayPainter& target) const;

private:
  struct Batch {
    TextureRef texture;
    std::vector<OverlayVertex> vertices;
    std::vector<uint32_t> indices;
    /// Around its polygons, neighbours together.
    std::vector<Box> covered;
  };

  Batch& BatchFor(const TextureRef& texture, const Box& bounds);

  /// Batches beyond `_used` are kept for their memory.
  std::vector<Batch> _batches;
  size_t _used = 0;
};

}  // namespace hn
