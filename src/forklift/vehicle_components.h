#pragma once

#include <vector>

#include "forklift/axle_info.h"

namespace hn {

/// Shows the wheels of a vehicle that nobody drives.
class TruckBasic : public Component {
public:
  std::vector<AxleInfo> axleInfos;

  void OnFixedStep() override;
};

/// Moves the centre of mass of its object's body on the first frame.
class SetCenterOfMass : public Component {
public:
  Vec3 com{0};

  void OnFirstFrame() override;
};

}  // namespace hn
