#pragma once

#include <optional>
#include <span>
#include <vector>

#include "playtest/autopilot/driving/follower.h"

namespace hn {
class HumanAnimatedBase;
class movingPallet;
}  // namespace hn

namespace hn::autopilot {

/// A walker, a moving pallet, or a part of one.
bool MovesByItself(const Object& object);

/// Watches the walkers and moving pallets, and says when to wait for them.
class Traffic {
public:
  using Marks = std::span<const Follower::Mark>;
  /// Seconds ahead that a truck in a shuttle's way looks for it, for a shuttle stops for nothing.
  static constexpr float kShuttleForesight = 4.5f;

  Traffic();

  /// For every frame.
  void Watch(float seconds);

  /// Whether the truck would run into someone if it drove on.
  bool MustGiveWay(const Footprint& footprint, Marks ahead) const;
  /// The people of a rodeo do not stop for a truck. This is the speed that halts it short of their routes, unless it
  /// can be off them again in time; a path that ends on one must leave it `stay` seconds there.
  float SpeedToCross(const Footprint& footprint, Marks ahead, float stay) const;
  /// Whether a truck that stands at `pose` is in a shuttle's path, and must wait for a gap to stand there.
  bool BlocksAShuttle(const Footprint& footprint, const Pose& pose) const;
  /// Whether a shuttle comes by a truck that stands at `pose` within `seconds`; with `touching`, only if it runs into
  /// the truck, else if it comes near.
  bool ShuttleComes(const Footprint& footprint, const Pose& pose, float seconds, bool touching = false) const;
  /// Someone who has a route stands still.
  bool AnyStandsForNow() const;
  /// Someone on foot stands short of the point he walks to, and the truck at `pose` stands on his way there. He waits
  /// for it to go, as long as it waits for him.
  bool KeepsSomeoneWaiting(const Footprint& footprint, const Pose& pose) const;
  /// Those who stand still as obstacles, and all routes as ground to shun.
  void AddTo(ObstacleMap& map) const;
  /// From `point` to the edge of the nearest route that someone walks or rides; very far when there is none.
  float DistanceToRoutes(Vec2 point) const;

private:
  struct Mover {
    Handle<Object> object;
    std::vector<Vec2> route;
    float radius = 0;
    Handle<const HumanAnimatedBase> walker;  // anyone on foot
    // One of these is set when it goes its way whatever is in it, which the truck then times.
    Handle<const HumanAnimatedBase> reckless;
    Handle<const movingPallet> shuttle;
    std::vector<float> waits;  // seconds at each waypoint
    bool loop = false;
    bool pingpong = false;
    float reach = 0.5f;  // how far short of a waypoint it turns for the next
    Vec2 position{0};
    Vec2 velocity{0};
    float fastest = 1.2f;
    int heading = 0;  // the waypoint it is bound for
    bool goingBack = false;
    float stood = 0;  // seconds since it last moved

    bool IsTimed() const { return reckless || shuttle; }
    bool IsStanding() const;
    /// Someone on foot who pauses at a waypoint: the one he sets off for when the pause is over.
    std::optional<Vec2> NextStop() const;
    /// Where he will be in `seconds`, if he walks on as soon as his pause is up.
    std::optional<Vec2> AfterPause(float seconds) const;
    bool CanReach(const Footprint& footprint, const Pose& pose, float seconds) const;
    /// Whether the truck at `pose` comes within `berth` of the edge of the route.
    bool IsOnRoute(const Footprint& footprint, const Pose& pose, float berth) const;
    /// Where a shuttle will be in `seconds`, which it keeps to the letter.
    Vec2 PositionIn(float seconds) const;
    /// Whether it comes within `berth` of the truck at `pose` between `from` and `to` seconds from now.
    bool Meets(const Footprint& footprint, const Pose& pose, float from, float to, float berth) const;
  };

  bool IsExposed(const Footprint& footprint, const Pose& pose) const;

  std::vector<Mover> _movers;
};

}  // namespace hn::autopilot
