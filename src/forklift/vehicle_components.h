#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "forklift/axle_info.h"

namespace hn {

/// Moves the centre of mass of its object's body on the first frame.
class SetCenterOfMass : public Component {
public:
  Vec3 com{0};

  void OnFirstFrame() override;
};

/// A vehicle that nobody drives here, such as a parked lorry: its wheel models follow their colliders.
class TruckBasic : public Component {
public:
  std::vector<AxleInfo> axleInfos;

  void OnFixedStep() override;
};

}  // namespace hn
