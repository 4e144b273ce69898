#pragma once

#include "engine/core/math.h"

namespace hn {

/// What a forklift needs of the camera rig.
class IFollowCamera {
public:
  virtual ~IFollowCamera() = default;

  /// The point to look at, in the followed object's space.
  virtual void SetFollowOffset(Vec3 offset, bool snap) = 0;
};

}  // namespace hn
