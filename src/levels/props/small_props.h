#pragma once

#include "engine/scene/object.h"

namespace hn {

/// Switches its object off a while after its first frame.
class DestroyOverTime : public Component {
public:
  float _time = 1;  ///< Seconds.

  void OnFirstFrame() override;
};

}  // namespace hn
