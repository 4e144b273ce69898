/*
 * Turns a path into closely spaced marks with planned speeds, then steers the truck along them.
 * The constructor lays the marks, plans the speeds and finds the first leg, a stretch driven in
 * one direction. Steer is meant to run every frame, before the truck works its controls. At the
 * end of a leg the truck has to stand still before _at moves on.
 */
#include "playtest/autopilot/driving/follower.h"

namespace hn::autopilot {
namespace {

constexpr float kMarkSpacing = 0.05f;
constexpr float kBraking = 1.5f;  // m/s²
constexpr float kPickup = 1.5f;   // m/s², only to foresee the times
constexpr float kCrawl = 0.15f;
constexpr float kStanding = 0.03f;
/// Seconds by which the wheels lag behind what is asked of them.
constexpr float kSteeringLag = 0.09f;
constexpr int kMostFramesToSetWheels = 45;

}  // namespace

Follower::Follower(Truck& truck, const Path& path, const SpeedLimit& limit) : _truck(truck) {
  Pose pose = path.start;
  float along = 0;
  for (const Arc& arc : path.arcs) {
    // An empty arc gives -1 and no marks. An arc of 0.12 m gives 3 steps of 0.04 m and 4 marks,
    // the first where the arc before it ended.
    const int count = IsEmpty(arc) ? -1 : static_cast<int>(std::ceil(std::abs(arc.length) / kMarkSpacing));
    for (int i = 0; i <= count; ++i) {
      const float part = arc.length * static_cast<float>(i) / static_cast<float>(count);
      _marks.push_back(
          {pose.After({arc.curvature, part}), arc.curvature, std::copysign(1.0f, arc.length), along + std::abs(part)});
    }
    pose = pose.After(arc);
    along += std::abs(arc.length);
  }
  if (_marks.empty()) _marks.push_back({pose});
  PlanSpeeds(limit);
  FindEndOfLeg();
}

void Follower::PlanSpeeds(const SpeedLimit& limit) {
  const Handling handling = _truck.GetHandling();
  // Runs backwards, as each speed must allow braking to the next. The last mark of every leg keeps
  // its 0, so 0.05 m before it the limit is sqrt(2 * 1.5 * 0.05), about 0.39 m/s.
  for (std::size_t i = _marks.size() - 1; i-- > 0;) {
    Mark& mark = _marks[i];
    const Mark& next = _marks[i + 1];
    if (next.direction != mark.direction) continue;
    // The wheels take time to swing from one curve into the next.
    const float swing = 0.55f / (std::abs(next.curvature - mark.curvature) + 0.01f) + 0.15f;
    const float braked = std::sqrt(next.speed * next.speed + 2 * kBraking * (next.along - mark.along));
    mark.speed = std::min({handling.SpeedInTurn(mark.curvature), limit(mark.pose), swing, braked});
  }
  float speed = 0;
  for (std::size_t i = 1; i < _marks.size(); ++i) {
    const float step = _marks[i].along - _marks[i - 1].along;
    speed = std::min(_marks[i].speed, std::sqrt(speed * speed + 2 * kPickup * step));
    // The crawl speed keeps the divisor above zero where the plan has a stop.
    _marks[i].seconds = _marks[i - 1].seconds + step / std::max(speed, kCrawl);
  }
}

void Follower::FindEndOfLeg() {
  for (_endOfLeg = _at; _endOfLeg + 1 < _marks.size() && _marks[_endOfLeg + 1].direction == _marks[_at].direction;) {
    ++_endOfLeg;
  }
  _rolling = false;
  _framesAtStart = 0;
}

float Follower::CurvatureAt(float along) const {
  std::size_t i = _at;
  while (i < _endOfLeg && _marks[i].along < along) ++i;
  return _marks[i].curvature;
}

void Follower::Steer(float cap) {
  _truck.wantedSpeed = 0;
  if (HasArrived()) return;
  const Pose pose = _truck.GetPose();
  const float direction = _marks[_at].direction;
  const auto past = [&](const Mark& mark) { return mark.pose.ToLocal(pose.position).y * direction; };
  while (_at + 1 < _endOfLeg && past(_marks[_at + 1]) >= 0) ++_at;

  const Mark& mark = _marks[_at];
  const float speed = _truck.Speed() * direction;
  const float along = mark.along + past(mark);
  const float aside = mark.pose.ToLocal(pose.position).x;
  // Also takes off what the curve should have turned the truck since the mark; in reverse that
  // turn has the other sign.
  const float skew = Wrapped(pose.heading - mark.pose.heading - mark.curvature * past(mark) * direction);
  _error = std::abs(aside) + 2 * std::abs(skew);

  // A critically damped return to the path, over a distance that grows with the speed.
  const float eagerness = std::min(2.0f, 1.9f / std::max(speed, 0.1f));
  // Up to 0.95 m/s the eagerness is 2, so 0.1 m aside alone asks for a curvature of -0.4; at 1.9
  // m/s it is 1 and asks for -0.1.
  const float correction = -eagerness * eagerness * aside - 2 * eagerness * skew * direction;
  _truck.wantedCurvature = CurvatureAt(along + std::max(speed, 0.0f) * kSteeringLag) + correction;

  const float left = _marks[_endOfLeg].along - along;
  if (left < 0.005f + speed * 0.04f) {
    // The wanted speed is still 0 from the top of the method, so returning here lets the truck
    // come to rest.
    if (std::abs(speed) > kStanding) return;
    // On the final leg this lands on the last mark, which makes HasArrived true.
    _at = std::min(_endOfLeg + 1, _marks.size() - 1);
    return FindEndOfLeg();
  }
  const float unset = std::abs(std::atan(_truck.wantedCurvature) - std::atan(_truck.Curvature()));
  // Each leg begins with the truck held until its wheels are nearly set or the frames run out.
  // Once rolling, it is not held again in that leg.
  _rolling = _rolling || unset < 0.08f || speed > 0.3f || ++_framesAtStart > kMostFramesToSetWheels;
  // The planned speed falls to 0 at the end of the leg; the crawl carries the truck over the last
  // bit.
  if (_rolling) _truck.wantedSpeed = direction * std::min(cap, std::max(_marks[_at + 1].speed, kCrawl));
}

}  // namespace hn::autopilot
