#pragma once

#include "engine/scene/component.h"

namespace hn {

/// A waypoint of a walker: what to do there, and how to walk on.
class walkPoint : public Component {
public:
  enum class WalkPointBehaviour {
    Standing,
    RandomWalkRun,
    Walking,
    Walking_Carrying,
    Walking_Carrying_Big_Box,
    Walking_Silently,
    Running,
    Running_Scared,
    Jogging,
  };

  enum class WalkPointIdleBreak {
    None,
    Random,
    Wave,
    Look_Around,
    Shake,
    Shoulder_Rubbing,
    Arm_Stretching,
    Arm_Gesture,
    Looking,
    Pointing,
    Search_Pockets,
  };

  WalkPointBehaviour _walkPointBehaviourChangeTo = WalkPointBehaviour::Walking;
  WalkPointIdleBreak _walkPointidleBreak = WalkPointIdleBreak::None;
  float _walkPointWaitTime = 0;  ///< Seconds.
};

}  // namespace hn
