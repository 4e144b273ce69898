/*
 * Redraws a quadratic Bezier curve from three objects each frame, interpolating twice per point.
 * Their local positions are used as they are, so the three should share one parent space.
 */
#include "forklift/lines_render.h"

#include <cmath>

#include "engine/render/line_renderer.h"

namespace hn {
namespace {

constexpr int kPoints = 5;

}  // namespace

void LinesRender::OnCreate() {
  _line = Owner().Get<LineRenderer>();
  _line->points.resize(kPoints);
}

void LinesRender::OnUpdate() {
  const Vec3 start = p0->LocalPosition();
  const Vec3 middle = p1->LocalPosition();
  const Vec3 end = p2->LocalPosition();
  for (int i = 0; i < kPoints; ++i) {
    const float t = static_cast<float>(i) / kPoints;
    _line->points[i] = Lerp(Lerp(start, middle, t), Lerp(middle, end, t), t);
  }
  // A sideways offset of 0.92 gives 0.4 + 0.3 = 0.7, and from 1.61 on the line is fully opaque.
  // Within 0.1 of straight, alpha keeps its last value.
  if (std::abs(end.x) > 0.1f) alpha = std::abs(end.x) / 2.3f + 0.3f;
  _line->startColor = kWhite.WithAlpha(Clamp01(alpha));
}

}  // namespace hn
