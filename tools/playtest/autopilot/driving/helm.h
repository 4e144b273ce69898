#pragma once

#include <functional>
#include <string>

#include "playtest/autopilot/driving/cab.h"
#include "playtest/autopilot/planning/planner.h"

namespace hn::autopilot {

struct Trip {
  /// For the failure's text.
  std::string destination;
  std::vector<Goal> goals;
  /// By a goal's tag: where the forks should be on arrival. They start to move when it is near.
  std::function<float(int)> liftAt;
  /// Ends the trip early.
  std::function<bool()> done;
  /// A switch or a parking place that this trip means to enter.
  const Object* target = nullptr;
  /// Out of the traffic's way. It gives way as on any trip, and does not turn back for a shuttle.
  bool aside = false;
};

/// Drives one path to its end, with an eye on the traffic, the forks and whatever has moved since it was planned.
class Helm {
public:
  enum class Outcome { Arrived, Replan, Stalled };

  explicit Helm(Cab& cab) : _cab(cab) {}

  Outcome Follow(const Plan& plan, const Trip& trip);
  /// Along the line through `end`, whatever the map says. False when something stopped it.
  bool DriveStraight(const Pose& end, float speed, const std::function<bool()>& done = {});

private:
  bool IsStillFree(std::span<const Follower::Mark> ahead);
  /// Metres before the end of a trip at which the forks start up to `lift`.
  float LiftAhead(float lift) const;
  bool HasHeadroom(std::span<const Follower::Mark> ahead, float lift) const;

  Cab& _cab;
};

}  // namespace hn::autopilot
