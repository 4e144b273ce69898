/*
 * Works out what a picture shows and which part of it gets shadows. One View::Of copies a camera's
 * state; the other builds a camera around a portrait's points. ShadowView::Fit cuts the view's
 * frustum to a slab of heights, overlaps it with the bounds of what is seen and lays the shadow
 * map over the rest. Frustum tests boxes against a view's six planes.
 */
#include "engine/render/view.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphics.h"
#include "engine/render/portrait.h"
#include "engine/scene/application.h"

namespace hn {
namespace {

// Shadows are fitted to what lies at most this far above the lowest thing in view.
constexpr float kShadowedHeight = 5.5f;
// How far towards the sun something may stand and still cast into the view.
constexpr float kCasterReach = 14;

// A portrait's camera stands this many of its subject's sizes away: just enough perspective to look solid.
constexpr float kPortraitDistance = 2.6f;

std::vector<Vec3> PointsToFrame(const Portrait& portrait, const DrawList& subject) {
  std::vector<Vec3> points;
  if (portrait.frame) {
    for (int corner = 0; corner < 8; ++corner) {
      // The bits of the index pick the x, y and z side: corner 5 is max x, min y, max z.
      points.push_back(portrait.frame->min + portrait.frame->Size() * Vec3(corner & 1, corner >> 1 & 1, corner >> 2));
    }
    return points;
  }
  for (const DrawList::Item& item : subject.Items()) {
    const Mat4& transform = subject.Matrices(item)[0];
    for (const Vertex& vertex : item.mesh->Vertices()) points.emplace_back(transform * Vec4(vertex.position, 1));
  }
  return points;
}

// The frustum's corners in the world; bit 2 of the index picks the far end.
std::array<Vec3, 8> ShadowedCorners(const View& view) {
  const Mat4 fromClip = glm::inverse(view.projection), toWorld = glm::inverse(view.view);
  std::array<Vec3, 8> corners;
  for (int i = 0; i < 8; ++i) {
    // Turns the same bits into clip space, where the sides lie at -1 and 1: index 6 gives (-1, 1,
    // 1).
    const Vec4 projected = fromClip * Vec4(Vec3(i & 1, i >> 1 & 1, i >> 2) * 2.f - 1.f, 1);
    Vec3 corner = Vec3(projected) / projected.w;
    // Scaling draws the corner back along its ray from the eye: at depth 100 with a distance of
    // 40, it is multiplied by 0.4. Orthographic rays are parallel, so scaling would narrow the
    // view there.
    if (!view.orthographic && corner.z > view.shadowDistance) corner *= view.shadowDistance / corner.z;
    corners[i] = toWorld * Vec4(corner, 1);
  }
  return corners;
}

// The box, in the sun's space, round the part of the frustum between two heights.
Bounds SlabOfFrustum(const View& view, float low, float high, const Mat4& toSun) {
  const std::array<Vec3, 8> corners = ShadowedCorners(view);
  Bounds slab;
  const auto add = [&](Vec3 point) { slab.Add(Vec3(toSun * Vec4(point, 1))); };
  for (int i = 0; i < 8; ++i) {
    const Vec3 from = corners[i];
    if (from.y >= low && from.y <= high) add(from);
    // Setting a clear bit leads to a neighbour, so each of the 12 edges is cut once. Where the bit
    // is set already, the corner meets itself and nothing crosses.
    for (int bit : {1, 2, 4}) {
      const Vec3 to = corners[i | bit];
      for (float y : {low, high}) {
        // The two ends differ in height whenever this runs, so the division is never by zero. From
        // 10 down to -2, height 4 lies halfway.
        if ((from.y < y) != (to.y < y)) add(Lerp(from, to, (y - from.y) / (to.y - from.y)));
      }
    }
  }
  return slab;
}

}  // namespace

View View::Of(const Camera& camera) {
  const Graphics& graphics = App().Get<Graphics>();
  return {.view = camera.ViewMatrix(),
          .projection = camera.ProjectionMatrix(camera.Aspect()),
          .orthographic = camera.orthographic,
          .mirrored = camera.mirrored,
          .background = camera.background,
          .lighting = camera.lighting.value_or(graphics.SceneLighting()),
          .shadowDistance = graphics.shadowDistance,
          .focus = camera.focus && camera.orthographic ? std::optional(camera.focus->Position()) : std::nullopt,
          .imageEffect = camera.imageEffect};
}

View View::Of(const Portrait& portrait, const DrawList& subject, float aspect) {
  const Camera* camera = portrait.camera;
  View view{.background = camera ? camera->background : portrait.background,
            .lighting = portrait.lighting,
            .imageEffect = camera ? camera->imageEffect : nullptr};
  // Turned by the yaw but not by the pitch.
  view.lighting.direction = AngleAxis(portrait.yaw, kUp) * view.lighting.direction;
  const std::vector<Vec3> points = PointsToFrame(portrait, subject);
  // With nothing to frame, the view keeps its default matrices.
  if (points.empty()) return view;

  Bounds bounds;
  for (Vec3 point : points) bounds.Add(point);
  // The minimum keeps the camera off a subject that is a single point.
  const float distance = kPortraitDistance * std::max(glm::length(bounds.Size()), 0.01f);
  const Quat rotation = subject.CameraRotation();
  view.view = glm::inverse(Transform{bounds.Center() - rotation * kForward * distance, rotation}.Matrix());

  // The lens is shifted and zoomed until the points just fit.
  Bounds slopes;
  for (Vec3 point : points) {
    const Vec3 seen = view.view * Vec4(point, 1);
    // Where the point falls on a plane at depth 1. Points lie within half a diagonal of the centre
    // and the camera 2.6 away, so the depth is positive.
    slopes.Add(seen / seen.z);
  }
  // The taller need wins, with width measured in picture heights. A margin of 0.05 leaves 0.9 for
  // the subject, so slopes 0.36 high need 0.4. The margin must stay below 0.5.
  const float height = std::max({slopes.Size().y, slopes.Size().x / aspect, 1e-4f}) / (1 - 2 * portrait.margin);
  const float nearClip = distance / 4;
  const Vec2 middle = Vec2(slopes.Center()) * nearClip, half = Vec2(aspect, 1) * (height / 2 * nearClip);
  // A shift in clip space is multiplied by w, so it moves near and far points equally across the
  // picture.
  view.projection = glm::translate(Mat4(1), Vec3(-middle / half, 0)) *
                    glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, distance * 2);
  view.shadowDistance = distance * 2;
  return view;
}

Frustum::Frustum(const Mat4& viewProjection) {
  // GLM stores columns, and the planes are sums of rows: -w <= x <= w becomes w + x >= 0 and w - x
  // >= 0. They are not normalized, as Touches needs just the sign.
  const Mat4 rows = glm::transpose(viewProjection);
  for (int axis = 0; axis < 3; ++axis) {
    _planes[2 * axis] = rows[3] + rows[axis];
    _planes[2 * axis + 1] = rows[3] - rows[axis];
  }
}

bool Frustum::Touches(const Bounds& box) const {
  const Vec3 center = box.Center(), half = box.Size() / 2.f;
  // Tests the box corner farthest along each plane's normal. A box outside near an edge of the
  // frustum may still pass, which costs a draw but loses nothing.
  return std::ranges::all_of(_planes, [&](const Vec4& plane) {
    return glm::dot(Vec3(plane), center) + glm::dot(glm::abs(Vec3(plane)), half) + plane.w >= 0;
  });
}

std::optional<ShadowView> ShadowView::Fit(const View& view, const Bounds& seen, int mapSize) {
  if (view.shadowDistance <= 0 || view.lighting.shadowStrength <= 0 || seen.Empty()) return std::nullopt;
  // The conjugate undoes the rotation, so z in the sun's space grows the way the light travels.
  const Mat4 toSun = glm::mat4_cast(glm::conjugate(LookRotation(view.lighting.direction)));
  const Bounds slab = SlabOfFrustum(view, seen.min.y, std::min(seen.max.y, seen.min.y + kShadowedHeight), toSun);
  const Bounds all = seen.Transformed(toSun);
  const Bounds area{glm::max(slab.min, all.min), glm::min(slab.max, all.max)};
  // What is seen and the shadowed slab do not meet, so no map is needed.
  if (glm::any(glm::greaterThan(area.min, area.max))) return std::nullopt;

  // The map grows in steps and moves in whole texels; otherwise its edges would crawl as the camera follows.
  const Vec2 size = glm::exp2(glm::ceil(glm::log2(Vec2(area.Size()) * 1.02f + 0.01f) * 4.f) / 4.f);
  // Sizes step by quarter powers of two: an area 10 wide gets a map 11.31 wide, and keeps it
  // through small changes.
  const Vec2 texel = size / static_cast<float>(mapSize);
  // The centre snaps to whole texels: with texels of 0.5, 3.2 becomes 3.
  const Vec2 from = glm::round(Vec2(area.Center()) / texel) * texel - size / 2.f, to = from + size;
  // The near side reaches back towards the sun, to catch casters that stand outside the view.
  const Mat4 projection = glm::orthoLH_NO(from.x, to.x, from.y, to.y, area.min.z - kCasterReach, area.max.z + 1);
  return ShadowView{projection * toSun, std::max(texel.x, texel.y)};
}

}  // namespace hn
