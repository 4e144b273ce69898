#pragma once

#include <optional>

#include "engine/scene/object.h"
#include "levels/camera/camera_gate.h"

namespace hn {

/// Lets a drag turn its object like a head: the first-person camera.
class RotCamTouch : public Component {
public:
  static constexpr float Y_MIN = -32.5f;
  static constexpr float Y_MAX = 32.5f;

  void OnFirstFrame() override;
  void OnUpdate() override;

private:
  void Look(Vec2 angles);

  Handle<ICameraGate> _uiManager;
  Vec2 _angles{0, -5};  // half the yaw, and half the pitch upwards
  Vec2 _keptAngles{0};
  std::optional<Vec2> _dragStart;
};

}  // namespace hn
