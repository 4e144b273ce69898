/*
 * Gathers a frame's polygons into batches by texture without changing what ends up on top. Add
 * asks BatchFor for a batch, notes the area covered and appends the triangles; Submit draws the
 * batches in the order they were opened.
 */
#include "engine/ui/draw/batch_list.h"

#include <algorithm>

namespace hn {

void BatchList::Clear() {
  for (Batch& batch : _batches) {
    batch.texture = nullptr;
    batch.vertices.clear();
    batch.indices.clear();
    batch.covered.clear();
  }
  _used = 0;
}

BatchList::Batch& BatchList::BatchFor(const TextureRef& texture, const Box& bounds) {
  const auto overlaps = [&](const Box& box) { return !box.Intersection(bounds).Empty(); };
  Batch* earliest = nullptr;
  // Goes back from the newest batch and stops at the first one the polygon overlaps, as it must
  // not be drawn before that. The texture is compared first because that batch itself will do: its
  // later triangles are drawn on top.
  for (size_t i = _used; i-- > 0;) {
    if (_batches[i].texture == texture) earliest = &_batches[i];
    if (std::any_of(_batches[i].covered.rbegin(), _batches[i].covered.rend(), overlaps)) break;
  }
  if (earliest) return *earliest;
  if (_used == _batches.size()) _batches.emplace_back();
  _batches[_used].texture = texture;
  return _batches[_used++];
}

void BatchList::Add(std::span<const OverlayVertex> polygon, const TextureRef& texture) {
  if (polygon.size() < 3) return;
  Box bounds{polygon[0].position, polygon[0].position};
  for (const OverlayVertex& vertex : polygon) bounds = bounds.Union({vertex.position, vertex.position});
  Batch& batch = BatchFor(texture, bounds);
  if (batch.covered.empty() || batch.covered.back().Intersection(bounds.Grown(Vec2(1))).Empty()) {
    batch.covered.push_back(bounds);
  }
  batch.covered.back() = batch.covered.back().Union(bounds);

  const auto first = static_cast<uint32_t>(batch.vertices.size());
  batch.vertices.insert(batch.vertices.end(), polygon.begin(), polygon.end());
  // A fan around the first point: four points give 0 1 2 and 0 2 3.
  for (uint32_t i = 2; i < polygon.size(); ++i) {
    batch.indices.insert(batch.indices.end(), {first, first + i - 1, first + i});
  }
}

void BatchList::Submit(OverlayPainter& target) const {
  for (size_t i = 0; i < _used; ++i) target.Draw({_batches[i].vertices, _batches[i].indices, _batches[i].texture});
}

}  // namespace hn
