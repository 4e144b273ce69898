#pragma once

#include "engine/scene/object.h"

namespace hn {

/// Keeps its object, one of the UI, over a point of the 3D scene as the main camera sees it.
class WorldAnchor : public Component {
public:
  /// With a target, `point` is an offset from it along the world's axes.
  Handle<Object> target;
  Vec3 point{0};

  void OnLateUpdate() override;
};

/// Moves an object of the UI so that its centre is at a screen point, in pixels from the bottom left corner.
void PlaceAtScreenPoint(Object& object, Vec2 screenPoint);

}  // namespace hn
