#pragma once

#include <string>
#include <vector>

#include "playtest/autopilot/driving/fork_work.h"

namespace hn::autopilot {

/// All that a job works with.
struct Crew {
  explicit Crew(Cab& cab) : cab(cab) {}

  Cab& cab;
  Truck& truck = cab.truck;
  Navigator navigator{cab};
  ForkWork forks{cab, navigator};
};

}  // namespace hn::autopilot
