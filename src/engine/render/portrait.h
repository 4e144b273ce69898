#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/handle.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/sun.h"

namespace hn {

class Camera;

/// A mesh in its place, with no object to carry it.
struct PlacedMesh {
  MeshRef mesh;
  MaterialRef material;
  Mat4 transform{1};
  bool castsShadows = true;
};

/// A still picture of some meshes, framed to fill it; see Texture::FromPortrait.
struct Portrait {
  /// Asked when the picture is first drawn, and not before.
  std::function<std::vector<PlacedMesh>()> subject;
  /// Degrees. At yaw 0 the camera faces the subject's front; a positive yaw walks it round to the subject's right.
  float yaw = 35;
  float pitch = 18;
  /// What to fit into the picture, if not the whole subject.
  std::optional<Bounds> frame;
  /// The share of the picture left free on each side.
  float margin = 0.05f;
  Color background{0, 0, 0, 0};
  /// Its direction is as the camera at yaw 0 sees it, and turns with the camera.
  Lighting lighting = Lighting::Studio();
  /// Takes the picture with its background and image effect, and tells it through beforeRender and afterRender.
  /// Its own place and lens are not used, and it may be disabled so as not to draw a view of its own each frame.
  Handle<const Camera> camera;
};

/// The meshes that show on and below `root`, in its space and as they are posed now. `root` itself may be inactive.
std::vector<PlacedMesh> MeshesOf(Object& root);

}  // namespace hn
