#pragma once

#include <span>
#include <vector>

#include "engine/render/overlay.h"

namespace hn {

/// A frame's triangles, in as few batches as their order allows.
class BatchList {
public:
  void Clear();
  /// A convex polygon.
  void Add(std::span<const OverlayVertex> polygon, const TextureRef& texture);
  void Submit(OverlayPainter& target) const;

  size_t BatchCount() const { return _used; }

private:
  struct Batch {
    TextureRef texture;
    std::vector<OverlayVertex> vertices;
    std::vector<uint32_t> indices;
  };

  /// Batches beyond `_used` are kept for their memory.
  std::vector<Batch> _batches;
  size_t _used = 0;
};

}  // namespace hn
