/*
 * Keeps the lists of what is to be drawn, and each drawable's index in its list.
 */
#include "engine/render/graphics.h"

#include <algorithm>

#include "engine/render/camera.h"

namespace hn {

void Graphics::SetQualityLevel(int level) { _qualityLevel = std::clamp(level, 0, kQualityLevels - 1); }

void Graphics::Capture(Camera& camera, std::function<void(const Image&)> done) {
  _captures.push_back({camera, std::move(done)});
}

Lighting Graphics::SceneLighting() const { return _suns.empty() ? Lighting() : _suns.back()->Current(); }

void Graphics::Add(Drawable& drawable) {
  drawable._slot = static_cast<int>(_drawables.size());
  _drawables.push_back(&drawable);
}

// Fills the gap with the last drawable, so nothing is searched or shifted but the order changes.
// The drawable must be in the list.
void Graphics::Remove(Drawable& drawable) {
  _drawables.back()->_slot = drawable._slot;
  _drawables[drawable._slot] = _drawables.back();
  _drawables.pop_back();
}

}  // namespace hn
