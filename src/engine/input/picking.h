#pragma once

#include "engine/core/math.h"
#include "engine/scene/system.h"

namespace hn {

/// Sends `OnMouseDown` to the collider that the main camera shows at a screen point, if any.
void SendMouseDown(Vec2 screenPoint);

/// Does so for every press of the left mouse button.
class MousePicking : public System {
  void DispatchEvents() override;
};

}  // namespace hn
