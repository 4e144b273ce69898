#pragma once

#include <functional>
#include <optional>
#include <string>

#include "playtest/autopilot/driving/cab.h"
#include "playtest/autopilot/driving/doors.h"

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
};

/// Takes the truck from place to place: plans, follows, gives way, opens doors, and plans again when it must.
class Navigator {
public:
  explicit Navigator(Cab& cab);

  /// The tag of the goal that it took. Throws when there is no way.
  int Drive(const Trip& trip);
  /// Drives until `probe`, a box in the truck's space, has entered `target` and `done` holds.
  void DriveInto(const Object& owner, const Bounds& target, const Bounds& probe, const std::function<bool()>& done);
  /// The poses from which `probe` reaches into `target`.
  std::vector<Goal> GoalsInto(const Bounds& target, const Bounds& probe) const;
  /// Along the line through `end`, whatever the map says. False when something stopped it.
  bool DriveStraight(const Pose& end, float speed, const std::function<bool()>& done = {});

  /// Ground that no trip may cross from now on.
  void Forbid(Outline zone) { _zones.push_back(std::move(zone)); }
  /// Brings the surroundings up to date, and gives them as they would be with the doors open.
  Surroundings Survey();
  /// With the zones that no truck may enter.
  ObstacleMap Map(const Surroundings& surroundings) const;

private:
  enum class Outcome { Arrived, Replan, Stalled };

  std::optional<Plan> PlanFor(const Trip& trip);
  Outcome Follow(const Plan& plan, const Trip& trip);
  bool IsStillFree(std::span<const Follower::Mark> ahead);
  bool HasHeadroom(std::span<const Follower::Mark> ahead, float lift) const;
  bool IsShutInByTraffic(const Trip& trip) const;
  /// Gets off the routes of the walkers, if it can.
  void MakeWay();
  void OpenDoor(BigDoor& button);
  [[noreturn]] void FailForLackOfWay(const Trip& trip) const;

  Cab& _cab;
  Doors _doors;
  std::vector<Outline> _zones;
  std::optional<Vec2> _deadEnd;  // of the last search
};

}  // namespace hn::autopilot
