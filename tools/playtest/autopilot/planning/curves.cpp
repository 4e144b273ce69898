/*
 * Builds candidate curves from circles that touch the start and end poses. A signed radius picks
 * the side of the circle, and the sign of an arc's length picks the gear, so the same formulas
 * serve left, right, forwards and reverse. Obstacles play no part here, and results are appended
 * to what the caller's list already holds.
 */
#include "playtest/autopilot/planning/curves.h"

namespace hn::autopilot {
namespace {

/// `radius` is negative for a circle on the left.
Vec2 CentreOfTurn(const Pose& pose, float radius) { return pose.ToWorld({radius, 0}); }

// The heading changes by at most half a circle, and the gear follows from the signs. From 0 to π/2
// with radius -2 gives curvature -0.5 and length -π: reversing on the left circle.
Arc ShortWayRound(float from, float to, float radius) { return {1 / radius, Wrapped(to - from) * radius}; }

/// The same turn in the gear of `straight`, even if that is the long way round.
Arc InGearOf(Arc turn, const Arc& straight) {
  // A full circle more ends in the same pose. With radius 2, a turn of -π before a forward
  // straight becomes -π + 4π = 3π.
  if (turn.length * straight.length < 0) turn.length += std::copysign(2 * kPi / turn.curvature, straight.length);
  return turn;
}

void AddTurnStraightTurn(const Pose& from, const Pose& to, float first, float last, std::vector<Curve>& curves) {
  const Vec2 between = CentreOfTurn(to, last) - CentreOfTurn(from, first);
  // With radii -2 and 2 and centres 8 m apart the sine is 0.5, so the straight runs 30° off the
  // line between the centres. Above 1, no straight touches both circles in the right sense.
  const float sine = (last - first) / std::max(glm::length(between), 1e-6f);
  if (std::abs(sine) > 1) return;
  // The first heading drives the straight forwards, the second in reverse.
  for (float heading : {HeadingOf(between) - std::asin(sine), HeadingOf(between) + std::asin(sine) - kPi}) {
    const Arc in = ShortWayRound(from.heading, heading, first);
    const Arc straight{0, glm::dot(between, Along(heading))};
    const Arc out = ShortWayRound(heading, to.heading, last);
    curves.push_back({in, straight, out});
    // Beyond three quarters of a circle, changing gear is always quicker.
    const auto worthwhile = [&](const Arc& turn) {
      return turn.length * straight.length < 0 && std::abs(turn.length * turn.curvature) > kPi / 2;
    };
    if (worthwhile(in)) curves.push_back({InGearOf(in, straight), straight, out});
    if (worthwhile(out)) curves.push_back({in, straight, InGearOf(out, straight)});
  }
}

void AddThreeTurns(const Pose& from, const Pose& to, float radius, std::vector<Curve>& curves) {
  const Vec2 first = CentreOfTurn(from, radius);
  const Vec2 last = CentreOfTurn(to, radius);
  const float apart = glm::distance(first, last);
  // The middle circle touches both others, so its centre lies two radii from each. With radius 2
  // and centres 4 m apart, it sits √12 m off their midpoint. Beyond four radii this goes negative
  // and there is none.
  const float asideSquared = 4 * radius * radius - apart * apart / 4;
  if (asideSquared < 0 || apart < 1e-4f) return;
  for (float side : {-1.0f, 1.0f}) {
    const Vec2 middle = (first + last) / 2.0f + RightOf(last - first) * (side * std::sqrt(asideSquared) / apart);
    // At the touching point the line between the centres is square to the truck. Multiplying by
    // the signed radius makes it point to the truck's right for either side, and a quarter turn
    // back gives the heading.
    const float in = HeadingOf((first - middle) * radius) - kPi / 2;
    const float out = HeadingOf((last - middle) * radius) - kPi / 2;
    curves.push_back({ShortWayRound(from.heading, in, radius), ShortWayRound(in, out, -radius),
                      ShortWayRound(out, to.heading, radius)});
  }
}

}  // namespace

void AddCurves(const Pose& from, const Pose& to, float radius, std::vector<Curve>& curves) {
  for (float first : {-radius, radius}) {
    for (float last : {-radius, radius}) AddTurnStraightTurn(from, to, first, last, curves);
    // The middle turn bends the other way, so the first and last share a side and need no inner
    // loop.
    AddThreeTurns(from, to, first, curves);
  }
}

}  // namespace hn::autopilot
