#pragma once

#include "engine/scene/component.h"

namespace hn {

/// Keeps something flat readable from wherever the player looks. Its -z side is turned to the camera, with a sway.
class FaceCamera : public Component {
public:
  void OnLateUpdate() override;
};

}  // namespace hn
