#pragma once

#include <array>
#include <optional>

#include "engine/core/bounds.h"
#include "engine/render/material.h"
#include "engine/render/sun.h"

namespace hn {

class Camera;
class DrawList;
struct Portrait;

/// How one picture is taken: what a camera and a portrait both come down to.
struct View {
  static View Of(const Camera& camera);
  /// Fitted round the meshes of `subject`.
  static View Of(const Portrait& portrait, const DrawList& subject, float aspect);

  Mat4 view{1};
  Mat4 projection{1};
  bool orthographic = false;
  bool mirrored = false;
  Color background;
  Lighting lighting;
  float shadowDistance = 0;
  std::optional<Vec3> focus;
  MaterialRef imageEffect;
};

/// The volume that a view and projection keep.
class Frustum {
public:
  explicit Frustum(const Mat4& viewProjection);
  /// May be true for a box just outside a corner.
  bool Touches(const Bounds& box) const;

private:
  std::array<Vec4, 6> _planes;
};

/// The sun's view of just that part of the scene which a camera sees.
struct ShadowView {
  /// `seen` holds all that the camera sees. Nothing when no shadows are wanted, or nothing is in reach.
  static std::optional<ShadowView> Fit(const View& view, const Bounds& seen, int mapSize);

  Mat4 viewProjection;
  float texelSize;  ///< Metres.
};

}  // namespace hn
