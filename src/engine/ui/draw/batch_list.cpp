#include "engine/ui/draw/batch_list.h"

namespace hn {

void BatchList::Clear() {
  for (Batch& batch : _batches) {
    batch.texture = nullptr;
    batch.vertices.clear();
    batch.indices.clear();
  }
  _used = 0;
}

void BatchList::Add(std::span<const OverlayVertex> polygon, const TextureRef& texture) {
  if (polygon.size() < 3) return;
  if (_used == 0 || _batches[_used - 1].texture != texture) {
    if (_used == _batches.size()) _batches.emplace_back();
    _batches[_used++].texture = texture;
  }
  Batch& batch = _batches[_used - 1];
  const auto first = static_cast<uint32_t>(batch.vertices.size());
  batch.vertices.insert(batch.vertices.end(), polygon.begin(), polygon.end());
  for (uint32_t i = 2; i < polygon.size(); ++i) {
    batch.indices.insert(batch.indices.end(), {first, first + i - 1, first + i});
  }
}

void BatchList::Submit(OverlayPainter& target) const {
  for (size_t i = 0; i < _used; ++i) target.Draw({_batches[i].vertices, _batches[i].indices, _batches[i].texture});
}

}  // namespace hn
