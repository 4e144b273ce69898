#include "playtest/autopilot/driving/traffic.h"

#include <limits>

#include "levels/ambience/human_animated_base.h"
#include "levels/ambience/moving_pallet.h"
#include "levels/rodeo/rodeo_props.h"

namespace hn::autopilot {
namespace {

constexpr float kWalkerRadius = 0.36f;
/// A walker is at a waypoint once he is this near it.
constexpr float kArrival = 0.5f;
constexpr float kPalletRadius = 0.82f;
/// Seconds. Walkers and shuttles go on whatever is in their way, so the truck looks further ahead for them than for
/// the people of a rodeo, whose routes it knows.
constexpr float kForesight = 4.5f;
constexpr float kRecklessForesight = 2.5f / 3;
constexpr float kBerthWhenMoving = 0.45f;
/// The cosine of the least angle at which a truck's way crosses a walker's.
constexpr float kSquarely = 0.7f;
/// A walker cuts corners, and so strays this far from the route.
constexpr float kStraying = 0.5f;
/// A shuttle keeps to its line, but what it carries may stand over the pallet's edge.
constexpr float kShuttleBerth = 0.3f;
/// Metres of a shuttle's path that a crossing may run along.
constexpr float kLongestCrossing = 5;
constexpr float kNoCap = 100;
constexpr std::size_t kStride = 4;

Outline Stroke(Vec2 from, Vec2 to) {
  return Outline({Raised(from, 0), Raised(to, 0), Raised(to + Vec2(0.01f, 0), 0), Raised(to + Vec2(0, 0.01f), 0)});
}

/// Whether the stretches from a to b and from c to d meet.
bool Cross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  const auto side = [](Vec2 from, Vec2 to, Vec2 point) {
    const Vec2 along = to - from;
    const Vec2 off = point - from;
    return along.x * off.y - along.y * off.x;
  };
  return side(a, b, c) * side(a, b, d) <= 0 && side(c, d, a) * side(c, d, b) <= 0;
}

bool ComesWithin(const Footprint& footprint, const Pose& pose, Vec2 from, Vec2 to, float distance) {
  const float length = glm::distance(from, to);
  for (float along = 0;;) {
    const float gap = footprint.DistanceTo(pose, along < length ? Lerp(from, to, along / length) : to) - distance;
    if (gap < 0 || along >= length) return gap < 0;
    along += std::max(gap, 0.1f);
  }
}

}  // namespace

bool MovesByItself(const Object& object) {
  const auto* walker = object.GetInParents<HumanAnimatedBase>();
  return (walker && object.IsInside(*walker->_BaseTransform)) || object.GetInParents<movingPallet>();
}

Traffic::Traffic() {
  for (const auto* walker : Scenes().FindComponents<HumanAnimatedBase>()) {
    Mover& mover =
        _movers.emplace_back(Mover{.object = walker->_BaseTransform, .radius = kWalkerRadius, .walker = walker});
    for (const auto& point : walker->_waypoints) mover.route.push_back(Flat(point->Owner().Position()));
    for (const auto& point : walker->_waypoints) mover.waits.push_back(point->_walkPointWaitTime);
    mover.loop = walker->_loop;
    mover.pingpong = walker->_pingpong;
    if (walker->_loop && mover.route.size() > 1) mover.route.push_back(mover.route.front());
    if (mover.object->Get<RodeoHuman>() && mover.route.size() > 1) mover.reckless = walker;
  }
  // A shuttle keeps to its path and its speed, and stops for nothing.
  for (const auto* pallet : Scenes().FindComponents<movingPallet>()) {
    Mover& mover = _movers.emplace_back(Mover{.object = pallet->Owner(),
                                              .radius = kPalletRadius,
                                              .loop = pallet->_pmb->_loop,
                                              .pingpong = pallet->_pmb->_pingpong,
                                              .reach = 0.3f,
                                              .fastest = pallet->speed});
    for (const auto& point : pallet->_pmb->_waypoints) mover.route.push_back(Flat(point->Position()));
    mover.waits.assign(mover.route.size(), 0);
    if (mover.route.size() > 1) mover.shuttle = pallet;
    if (mover.loop) mover.route.push_back(mover.route.front());
  }
  for (Mover& mover : _movers) mover.position = Flat(mover.object->Position());
}

void Traffic::Watch(float seconds) {
  std::erase_if(_movers, [](const Mover& mover) { return !mover.object || !mover.object->IsActiveInHierarchy(); });
  for (Mover& mover : _movers) {
    const Vec2 step = Flat(mover.object->Position()) - mover.position;
    mover.position += step;
    mover.velocity = Lerp(mover.velocity, step / seconds, 0.15f);
    if (mover.shuttle) {
      mover.heading = mover.shuttle->Cursor()._currentWaypoint;
      mover.goingBack = mover.shuttle->Cursor()._goingBack;
      continue;
    }
    mover.fastest = std::max(mover.fastest, glm::length(mover.velocity));
    mover.stood = mover.IsStanding() ? mover.stood + seconds : 0;
    if (!mover.walker || mover.walker->CurrentWaypoint() == mover.heading) continue;
    mover.goingBack = mover.walker->_pingpong && mover.walker->CurrentWaypoint() < mover.heading;
    mover.heading = mover.walker->CurrentWaypoint();
  }
}

bool Traffic::Mover::IsStanding() const { return glm::length(velocity) < 0.1f; }

std::optional<Vec2> Traffic::Mover::NextStop() const {
  if (!walker || IsTimed() || route.size() < 2 || !IsStanding()) return std::nullopt;
  if (glm::distance(position, route[heading]) > kArrival) return std::nullopt;
  const auto next = WaypointCursor{heading, goingBack}.Next(static_cast<int>(waits.size()), loop, pingpong);
  if (!next) return std::nullopt;
  return route[next->_currentWaypoint];
}

std::optional<Vec2> Traffic::Mover::AfterPause(float seconds) const {
  const auto next = NextStop();
  if (!next) return std::nullopt;
  const float walked = std::max(seconds - std::max(waits[heading] - stood, 0.0f), 0.0f) * fastest;
  const float length = glm::distance(position, *next);
  if (walked <= 0 || length < 0.01f) return std::nullopt;
  return Lerp(position, *next, std::min(walked / length, 1.0f));
}

bool Traffic::Mover::CanReach(const Footprint& footprint, const Pose& pose, float seconds) const {
  Vec2 from = position;
  std::optional<WaypointCursor> cursor = WaypointCursor{heading, goingBack};
  for (int leg = 0; cursor && seconds > 0 && leg < 20; ++leg) {
    const Vec2 to = route[cursor->_currentWaypoint];
    const float length = std::max(glm::distance(from, to) - reach, 0.01f);
    const Vec2 reached = Lerp(from, to, std::min(seconds * fastest / length, 1.0f));
    if (ComesWithin(footprint, pose, from, reached, radius + kStraying)) return true;
    seconds -= length / fastest;
    // How much of a pause that has begun is left, there is no telling.
    if (leg > 0 || !IsStanding()) seconds -= waits[cursor->_currentWaypoint];
    from = to;
    cursor = cursor->Next(static_cast<int>(waits.size()), loop, pingpong);
  }
  return false;
}

Vec2 Traffic::Mover::PositionIn(float seconds) const {
  Vec2 from = position;
  std::optional<WaypointCursor> cursor = WaypointCursor{heading, goingBack};
  for (int leg = 0; cursor && leg < 40; ++leg) {
    const Vec2 to = route[cursor->_currentWaypoint];
    const float length = glm::distance(from, to);
    if (seconds * fastest < length) return Lerp(from, to, seconds * fastest / length);
    seconds -= length / fastest;
    from = to;
    cursor = cursor->Next(static_cast<int>(waits.size()), loop, pingpong);
  }
  return from;
}

bool Traffic::Mover::Meets(const Footprint& footprint, const Pose& pose, float from, float to, float berth) const {
  constexpr float kStep = 0.2f;
  for (float seconds = std::max(from, 0.0f); seconds <= to; seconds += kStep) {
    if (footprint.DistanceTo(pose, PositionIn(seconds)) < radius + berth) return true;
  }
  return false;
}

bool Traffic::MustGiveWay(const Footprint& footprint, Marks ahead) const {
  const Follower::Mark& here = ahead.front();
  for (const Mover& mover : _movers) {
    if (glm::distance(mover.position, here.pose.position) > 15) continue;
    // A shuttle that stands against the truck is held there until the truck has left.
    if (mover.shuttle && mover.IsStanding() && footprint.DistanceTo(here.pose, mover.position) < mover.radius) continue;
    // Waiting early for someone who does not stop may leave the truck in another's way.
    const float foresight = mover.IsTimed() ? kRecklessForesight : kForesight;
    const Vec2 velocity = mover.IsTimed() ? Vec2(0) : mover.velocity;
    const float berth = mover.radius + (mover.IsStanding() || mover.IsTimed() ? 0 : kBerthWhenMoving);
    // One who pauses at a waypoint turns for the next when the pause is up, and walks into a truck that has stopped
    // across his way: a truck that would cross it waits off it. Along it, the truck only passes him, and on it, it had
    // better drive on.
    bool crosses = false;
    if (const auto next = mover.NextStop(); next && !mover.IsOnRoute(footprint, here.pose, kStraying)) {
      const Vec2 way = glm::normalize(*next - mover.position);
      for (std::size_t i = kStride; !crosses && i < ahead.size() && ahead[i].seconds - here.seconds < foresight;
           i += kStride) {
        crosses = Cross(ahead[i - kStride].pose.position, ahead[i].pose.position, mover.position, *next) &&
                  std::abs(glm::dot(ahead[i].pose.Forward(), way)) < kSquarely;
      }
    }
    for (std::size_t i = kStride; i < ahead.size() && ahead[i].seconds - here.seconds < foresight; i += kStride) {
      const float seconds = ahead[i].seconds - here.seconds;
      // Only a gap that driving on makes smaller is a reason to wait.
      const auto near = [&](Vec2 there, float least) {
        const float gap = footprint.DistanceTo(ahead[i].pose, there);
        return gap < least && gap < footprint.DistanceTo(here.pose, there) - 0.05f;
      };
      // He may walk on or stop at any moment.
      for (float share : {0.0f, 0.5f, 1.0f, 1.5f}) {
        if (near(mover.position + velocity * (seconds * share), berth)) return true;
      }
      if (const auto there = crosses ? mover.AfterPause(seconds) : std::nullopt;
          there && near(*there, mover.radius + kBerthWhenMoving)) {
        return true;
      }
    }
  }
  return false;
}

bool Traffic::Mover::IsOnRoute(const Footprint& footprint, const Pose& pose, float berth) const {
  for (std::size_t i = 1; i < route.size(); ++i) {
    if (ComesWithin(footprint, pose, route[i - 1], route[i], radius + berth)) return true;
  }
  return false;
}

bool Traffic::IsExposed(const Footprint& footprint, const Pose& pose) const {
  return std::ranges::any_of(
      _movers, [&](const Mover& mover) { return mover.IsTimed() && mover.IsOnRoute(footprint, pose, kStraying); });
}

bool Traffic::BlocksAShuttle(const Footprint& footprint, const Pose& pose) const {
  return std::ranges::any_of(
      _movers, [&](const Mover& mover) { return mover.shuttle && mover.IsOnRoute(footprint, pose, kShuttleBerth); });
}

bool Traffic::ShuttleComes(const Footprint& footprint, const Pose& pose, float seconds, bool touching) const {
  return std::ranges::any_of(_movers, [&](const Mover& mover) {
    return mover.shuttle && mover.Meets(footprint, pose, 0, seconds, touching ? 0 : kShuttleBerth);
  });
}

float Traffic::SpeedToCross(const Footprint& footprint, Marks ahead, float stay) const {
  constexpr float kBraking = 1.5f;
  constexpr float kLookAhead = 6;
  if (std::ranges::none_of(_movers, &Mover::IsTimed)) return kNoCap;
  // A crossing that has begun is finished.
  std::size_t i = 0;
  while (i < ahead.size() && IsExposed(footprint, ahead[i].pose)) ++i;
  const std::size_t refuge = i;
  for (; i < ahead.size() && !IsExposed(footprint, ahead[i].pose); ++i) {
    if (ahead[i].along - ahead[0].along > kLookAhead) return kNoCap;
  }
  const float room = ahead[std::min(i, ahead.size() - 1)].along - ahead[0].along;
  // So is one that leaves nowhere to stop before the next.
  if (refuge > 0 && i - refuge < kStride) return kNoCap;
  for (; i < ahead.size() && IsExposed(footprint, ahead[i].pose); i += kStride) {
    // The times are those of a truck that is already rolling.
    const float soonest = ahead[i].seconds - ahead[0].seconds;
    const float seconds = soonest * 1.1f + 1.5f + (i + kStride >= ahead.size() ? stay : 0);
    // Whether someone on foot will be on his way or still at a waypoint, there is no telling; a shuttle is timed.
    const auto endangers = [&](const Mover& mover) {
      // A way that runs along a shuttle's path for long is no crossing: the truck keeps its distance instead.
      if (mover.shuttle) {
        std::size_t onto = refuge;
        while (onto < i && !mover.IsOnRoute(footprint, ahead[onto].pose, kStraying)) onto += kStride;
        return ahead[i].along - ahead[onto].along < kLongestCrossing &&
               mover.Meets(footprint, ahead[i].pose, soonest - 1.0f, seconds, kShuttleBerth);
      }
      return mover.reckless && mover.CanReach(footprint, ahead[i].pose, seconds);
    };
    if (std::ranges::any_of(_movers, endangers)) return std::sqrt(2 * kBraking * std::max(room - 0.15f, 0.0f));
  }
  return kNoCap;
}

bool Traffic::AnyStandsForNow() const {
  return std::ranges::any_of(_movers, [](const Mover& mover) { return mover.route.size() > 1 && mover.IsStanding(); });
}

bool Traffic::KeepsSomeoneWaiting(const Footprint& footprint, const Pose& pose) const {
  return std::ranges::any_of(_movers, [&](const Mover& mover) {
    if (!mover.walker || mover.IsTimed() || mover.route.size() < 2 || !mover.IsStanding()) return false;
    const Vec2 bound = mover.route[mover.walker->CurrentWaypoint()];
    return glm::distance(mover.position, bound) > kArrival &&
           ComesWithin(footprint, pose, mover.position, bound, kArrival + mover.radius);
  });
}

void Traffic::AddTo(ObstacleMap& map) const {
  for (const Mover& mover : _movers) {
    if (mover.IsStanding()) map.AddRound(mover.position, mover.radius);
    for (std::size_t i = 1; i < mover.route.size(); ++i) {
      map.Shun(Stroke(mover.route[i - 1], mover.route[i]), mover.radius + kStraying);
    }
  }
}

float Traffic::DistanceToRoutes(Vec2 point) const {
  float nearest = std::numeric_limits<float>::max();
  for (const Mover& mover : _movers) {
    for (std::size_t i = 1; i < mover.route.size(); ++i) {
      const Vec2 from = mover.route[i - 1];
      const Vec2 along = mover.route[i] - from;
      const float share = glm::dot(along, along) > 0 ? glm::dot(point - from, along) / glm::dot(along, along) : 0;
      const Vec2 closest = from + along * std::clamp(share, 0.0f, 1.0f);
      nearest = std::min(nearest, glm::distance(point, closest) - mover.radius);
    }
  }
  return nearest;
}

}  // namespace hn::autopilot
