/*
 * Rolls the ball with the tips of the tines, one straight shove at a time, until it is larger than
 * wanted. Each round surveys the level afresh, and Snowfield rates shoves in 24 directions by the
 * snow they cross and the room they leave for the next one. TryShove then drives the best in turn
 * until one makes the ball grow. If none of the first eight does, or 40 rounds have passed, the
 * job fails.
 */
#include "playtest/autopilot/jobs/snowball.h"

#include <fmt/format.h>

#include <ranges>

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "levels/delivery/finish_line.h"
#include "levels/tags.h"
#include "playtest/autopilot/failure.h"
#include "playtest/autopilot/jobs/outlook.h"

namespace hn::autopilot {
namespace {

constexpr float kWantedSize = 6;
constexpr float kFinalRadius = 1.2f;
constexpr float kGrowthPerMetreOfSnow = 0.1f;
constexpr int kMostShoves = 40;
constexpr int kHeadings = 24;
constexpr float kStride = 0.5f;
constexpr float kShovingSpeed = 1.2f;
/// How far it rolls on by itself from that speed.
constexpr float kCoast = 0.9f;

struct Shove {
  Pose ball;
  float length = 0;
  float worth = 0;
};

/// Where the ball can be sent, and what that is worth.
class Snowfield {
public:
  Snowfield(Crew& crew, const Outlook& outlook, float radius)
      : _outlook(outlook), _footprint(crew.truck.GetFootprint()), _radius(radius) {
    // From the truck's origin to the middle of the ball when the tips touch it.
    _reach = crew.truck.GetMeasures().tines.max.z + radius;
    const auto isSnow = [](const Collider& collider) { return collider.Owner().HasTag(tags::kSnow); };
    for (const Collider* patch : App().Get<Physics>().Colliders(isSnow)) _snow.push_back(patch->Placed().GetBounds());
  }

  /// The truck, with the tips of its tines just short of the ball.
  Pose Behind(const Pose& ball) const { return ball.Ahead(-_reach - 0.3f); }

  /// Best first. `needed` is in metres of snow.
  std::vector<Shove> Shoves(Vec2 from, float needed) const {
    std::vector<Shove> shoves;
    for (int i = 0; i < kHeadings; ++i) {
      Shove best{Facing(from, i)};
      if (!HasRoomBehind(best.ball)) continue;
      float gain = 0;
      for (float length = kStride; gain < needed && FitsBall(best.ball.Ahead(length).position, length);
           length += kStride) {
        const Vec2 end = best.ball.Ahead(length).position;
        // Bare ground counts for a third, so a path across it to more snow still gains a little.
        gain += IsOnSnow(end) ? kStride : kStride / 3;
        // Prospects stays below 31, so 100 is meant to put a shove that finishes the ball ahead of
        // those that only promise more.
        const float worth = gain >= needed ? 100 : gain + Prospects(end);
        // The ball coasts 0.9 m by itself, so 1.5 m is the shortest shove that counts. The test
        // for zero length lets the first candidate in even when its worth is negative.
        if (length > kCoast + kStride && (best.length == 0 || worth > best.worth)) best = {best.ball, length, worth};
      }
      if (best.length > 0) shoves.push_back(best);
    }
    std::ranges::stable_sort(shoves, std::greater(), &Shove::worth);
    return shoves;
  }

private:
  static Pose Facing(Vec2 at, int heading) { return {at, 2 * kPi * static_cast<float>(heading) / kHeadings}; }

  /// It may start out against a wall.
  bool FitsBall(Vec2 at, float rolled) const {
    // The demand grows with the distance rolled, up to a cap. For a radius of 0.6 it starts at
    // 0.45 and reaches the cap of 0.85 after 4 m.
    return _outlook.Map().DistanceAt(at) >
           std::min(_radius - 0.15f + rolled * 0.1f, std::clamp(_radius + 0.2f, 0.85f, 1.3f));
  }

  bool HasRoomBehind(const Pose& ball) const {
    const ObstacleMap& map = _outlook.Map();
    // The truck must fit behind the ball, have a clear lane up to it, and be able to get there
    // from where it is.
    return map.Clearance(_footprint, Behind(ball)) > 0.2f &&
           map.Narrowest(Behind(ball).position, ball.Ahead(-0.4f).position, 0.7f) >= 0.7f &&
           _outlook.DistanceTo(Behind(ball).position) != TravelField::kUnreachable;
  }

  bool IsOnSnow(Vec2 at) const {
    return std::ranges::any_of(
        _snow, [&](const Bounds& patch) { return at == glm::clamp(at, Flat(patch.min), Flat(patch.max)); });
  }

  /// In metres of snow. A ball by a wall can only be sent along it and in the end into a corner, so what counts is that
  /// the truck can get at it from opposite sides, even when it is full grown.
  float Prospects(Vec2 at) const {
    int sides = 0;
    int opposed = 0;
    for (int i = 0; i < kHeadings / 2; ++i) {
      const auto isOpen = [&](int heading) {
        // Moves the truck's stand back to suit the full-grown ball: at a radius of 0.6 by 0.9 m,
        // which is 0.6 for the growth and 0.3 to spare.
        return HasRoomBehind(Facing(at, heading).Ahead(_radius - kFinalRadius - 0.3f));
      };
      const int open = isOpen(i) + isOpen(i + kHeadings / 2);
      sides += open;
      opposed += open == 2;
    }
    // The 0.01 keeps the logarithm finite when no side is open. One opposed pair on bare ground
    // gives about 11.4, two open sides that are not opposed only 1.4.
    return 2 * std::log(0.01f + static_cast<float>(sides)) + 10 * static_cast<float>(std::min(opposed, 2)) +
           (IsOnSnow(at) ? 4 : 0);
  }

  // Held by reference, so the Outlook has to outlive the Snowfield.
  const Outlook& _outlook;
  Footprint _footprint;
  float _radius;
  float _reach;
  std::vector<Bounds> _snow;
};

bool TryShove(Crew& crew, const Object& ball, const Dock& dock, const std::function<bool()>& isBigEnough) try {
  crew.forks.LineUp(
      Describe(ball), [&](const DockFinder&) { return Docks{{dock}}; }, 0.1f);
  // The two tips cradle it.
  Helm(crew.cab).DriveStraight(dock.pose, kShovingSpeed, [&] {
    // Also stops once the ball has slipped more than half a metre to the side of the truck's
    // centre line.
    return isBigEnough() || std::abs(crew.truck.GetPose().ToLocal(Flat(ball.Position())).x) > 0.5f;
  });
  // The ball must come to rest before the next survey, or its position would be out of date.
  crew.cab.WaitUntil([&] { return glm::length(ball.Get<RigidBody>()->Velocity()) < 0.02f; }, 30);
  crew.forks.BackOut(0);
  return true;
} catch (const Failure&) {
  return false;
}

}  // namespace

void RollSnowball(Crew& crew, const SnowBall& ball) {
  constexpr std::size_t kMostTried = 8;
  Object& object = ball.Owner();
  const auto isBigEnough = [&] { return ball.Size() > kWantedSize; };
  for (int shoves = 0; !isBigEnough(); ++shoves) {
    const float radius = std::get<SphereShape>(object.Get<Collider>()->Placed().shape).radius;
    Surroundings around = crew.navigator.Survey();
    around.Remove(object);
    if (const auto* parking = Scenes().FindComponent<FinishLine>()) {
      Solid bay{parking->Owner()};
      // Treats the finish bay as solid, so that neither the ball nor the truck is sent through it.
      bay.Add(parking->Owner().Get<Collider>()->Placed());
      around.Add(bay);
    }
    const Outlook outlook(crew, around, crew.truck.GetPose().position);
    const Snowfield field(crew, outlook, radius);
    // At size 4 this asks for 2.2 / 0.1 + 0.9 = 22.9 m of snow.
    const auto choices =
        field.Shoves(Flat(object.Position()), (kWantedSize + 0.2f - ball.Size()) / kGrowthPerMetreOfSnow + kCoast);

    const auto works = [&](const Shove& shove) {
      // For a shove of 3 m the truck drives 2.4 m: 0.3 to close the gap and 2.1 pushing, after
      // which the ball coasts the last 0.9.
      const float length = shove.length - kCoast + 0.3f;
      const Dock dock{.pose = field.Behind(shove.ball).Ahead(length), .lift = radius - 0.05f, .length = length};
      const float before = ball.Size();
      return TryShove(crew, object, dock, isBigEnough) && ball.Size() > before + 0.01f;
    };
    // The predicate itself does the driving, so this search performs the shoves, best first, and
    // stops at the first that makes the ball grow.
    if (shoves == kMostShoves || std::ranges::none_of(choices | std::views::take(kMostTried), works)) {
      throw Failure(fmt::format("{} has no room to roll on, at size {:.1f}", Describe(object), ball.Size()));
    }
  }
}

}  // namespace hn::autopilot
