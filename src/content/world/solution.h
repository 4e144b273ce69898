#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace hn {

/// One thing to do on the way through a level.
struct SolutionStep {
  enum class Kind {
    Deliver,  ///< Take `pallet` to its delivery location.
    Move,     ///< Set `pallet` down at `position`, with the forklift looking along `heading`.
    Visit,    ///< Drive over `position`.
    Wait,     ///< Stand still for `seconds`.
  };

  Kind kind = Kind::Wait;
  Handle<Object> pallet;
  Vec3 position{0};  ///< On the surface that the pallet will rest on.
  Vec3 heading = kForward;
  float seconds = 0;
};

/// The author's hints for the autopilot, beside the level's manager. Pallets that no step delivers come afterwards,
/// in their order. The game itself never reads it.
class Solution : public Component {
public:
  std::vector<SolutionStep> steps;
};

}  // namespace hn
