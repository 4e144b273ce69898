#pragma once

#include <functional>
#include <optional>
#include <string>

#include "playtest/autopilot/driving/doors.h"
#include "playtest/autopilot/driving/helm.h"

namespace hn::autopilot {

/// Takes the truck from place to place: plans, opens doors, makes way, and plans again when it must.
class Navigator {
public:
  explicit Navigator(Cab& cab) : _cab(cab) {}

  /// The tag of the goal that it took. Throws when there is no way.
  int Drive(const Trip& trip);
  /// Drives until `probe`, a box in the truck's space, has entered `target` and `done` holds.
  void DriveInto(const Object& owner, const Bounds& target, const Bounds& probe, const std::function<bool()>& done);
  /// The poses from which `probe` reaches into `target`.
  std::vector<Goal> GoalsInto(const Bounds& target, const Bounds& probe) const;

  /// Brings the surroundings up to date, and gives them as they would be with the doors open.
  Surroundings Survey();

private:
  std::optional<Plan> PlanFor(const Trip& trip);
  bool IsShutInByTraffic(const Trip& trip) const;
  /// Gets off the routes of the walkers and shuttles, if it can. Whether it stands off them.
  bool MakeWay();
  /// Draws back out of the way of someone who waits for the truck to go, if it can.
  void LetThrough();
  void OpenDoor(BigDoor& button);
  [[noreturn]] void FailForLackOfWay(const Trip& trip) const;

  Cab& _cab;
  Doors _doors;
  std::optional<Vec2> _deadEnd;  // of the last search
};

}  // namespace hn::autopilot
