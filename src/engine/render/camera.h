#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/overlay.h"
#include "engine/render/sun.h"

namespace hn {

/// Draws the scene along its object's forward axis while it is enabled.
/// Screen points are pixels from the bottom left corner.
class Camera : public Component {
public:
  /// The enabled camera tagged "MainCamera", if there is one.
  static Camera* Main();

  bool orthographic = false;
  float orthographicSize = 5;  ///< Half the height of the view, in metres.
  float fieldOfView = 60;      ///< Vertical, in degrees.
  float nearClip = 0.1f;       ///< May be negative for an orthographic camera.
  float farClip = 200;
  /// Its part of the screen, in shares of the screen's size from the bottom left corner.
  Rect viewport{0, 0, 1, 1};
  /// Cameras with a target texture draw first; then the others, the lowest order first.
  int order = 0;
  Layers layers = kWorldLayer;
  /// Use alpha 0 to cut a model out for the UI.
  Color background{0.13f, 0.15f, 0.19f, 1};
  /// Swaps left and right, as a rear-view mirror does.
  bool mirrored = false;
  /// Draws into this Texture::Target in place of the screen; a sprite can then show it.
  TextureRef targetTexture;
  /// In place of the scene's Sun.
  std::optional<Lighting> lighting;
  /// What see-through renderers must not hide.
  Handle<Object> focus;
  /// The outline effect: draws "_OutlineColor", "_Thickness" pixels wide, round all that stands on a transparent
  /// background.
  MaterialRef imageEffect;

  Event<> beforeRender;
  Event<> afterRender;

  /// Its part of the screen, or all of its target texture.
  PixelRect Pixels() const;
  float Aspect() const;
  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix(float aspect) const;

  /// z is the distance in front of the camera, negative behind it.
  Vec3 WorldToScreenPoint(Vec3 point) const;
  /// x and y run from 0 to 1 across the view; z is the distance in front of the camera.
  Vec3 WorldToViewportPoint(Vec3 point) const;
  Vec3 ViewportToWorldPoint(Vec3 point) const;
  Ray ScreenPointToRay(Vec2 point) const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace hn
