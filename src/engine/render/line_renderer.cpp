/*
 * Builds a new ribbon mesh at each submission, with two vertices a point, already in world space.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/scene/object.h"

namespace hn {
namespace {

const MaterialRef& LineMaterial() {
  static const MaterialRef material = [] {
    auto line = std::make_shared<Material>(*Material::Transparent(Material::Blend::Alpha));
    line->usesPalette = false;
    return line;
  }();
  return material;
}

}  // namespace

void LineRenderer::Submit(DrawList& list) {
  if (points.size() < 2) return;
  const Vec3 facing = flat ? kUp : list.CameraRotation() * -kForward;
  const auto last = static_cast<uint32_t>(points.size() - 1);
  // Indices past the end give the last point, so the final point can ask for its successor.
  const auto point = [&](uint32_t index) { return Owner().TransformPoint(points[std::min(index, last)]); };

  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  for (uint32_t i = 0; i <= last; ++i) {
    // The direction runs from the previous point to the next, which evens out the corners; the
    // ends use their single neighbour.
    const Vec3 across = glm::cross(facing, point(i + 1) - point(i == 0 ? 0 : i - 1));
    // The lower limit avoids dividing by zero when neighbours coincide or the line runs along the
    // facing direction.
    const Vec3 side = across * (width / 2 / std::max(glm::length(across), 1e-6f));
    const Rgba8 tint = Rgba8::From(Lerp(startColor, endColor, static_cast<float>(i) / last));
    vertices.push_back({.position = point(i) - side, .tint = tint});
    vertices.push_back({.position = point(i) + side, .tint = tint});
    // The first stretch gives triangles 0, 2, 3 and 0, 3, 1.
    if (i < last) indices.insert(indices.end(), {2 * i, 2 * i + 2, 2 * i + 3, 2 * i, 2 * i + 3, 2 * i + 1});
  }
  list.Add({std::make_shared<Mesh>(std::move(vertices), std::move(indices)), LineMaterial(), false}, Mat4(1));
}

}  // namespace hn
