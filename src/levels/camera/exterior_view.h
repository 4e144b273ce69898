#pragma once

#include <array>

#include "engine/scene/object.h"

namespace hn {

/// While the forklift is in the yard, shows the building with its roof when that leaves the yard in sight.
class ExteriorView : public Component {
public:
  Handle<Object> building;
  /// For each quarter of the camera's yaw, from 0 to 90 degrees on.
  std::array<bool, 4> clearViews{};

  void OnEnable() override { OnLateUpdate(); }
  void OnLateUpdate() override;
};

}  // namespace hn
