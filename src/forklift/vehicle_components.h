#pragma once

#include "engine/scene/object.h"

namespace hn {

/// Moves the centre of mass of its object's body on the first frame.
class SetCenterOfMass : public Component {
public:
  Vec3 com{0};

  void OnFirstFrame() override;
};

}  // namespace hn
