/*
 * Bends linear progress into curves; the quadratic, cubic, sine and back Out curves are their In
 * curves turned round, 1 minus the value at 1 - t.
 */
#include "engine/tween/ease.h"

#include <cmath>

#include "engine/core/math.h"

namespace hn {
namespace {

float Back(float t) {
  constexpr float kTenPercentOvershoot = 1.70158f;
  // Negative until t is about 0.63, and lowest near t = 0.42, at about -0.1.
  return t * t * ((kTenPercentOvershoot + 1) * t - kTenPercentOvershoot);
}

// A fall and three bounces, each a quarter of the height of the one before.
float Bounce(float t) {
  const float x = t * 2.75f;
  if (x < 1) return x * x;
  // For t = 0.6, x is 1.65, halfWidth 0.5 and peak 1.5, which gives 0.75 + 0.0225 = 0.7725.
  const float halfWidth = x < 2 ? 0.5f : x < 2.5f ? 0.25f : 0.125f;
  const float peak = 3 - 3 * halfWidth;
  return 1 - halfWidth * halfWidth + (x - peak) * (x - peak);
}

}  // namespace

float Evaluate(Ease ease, float t) {
  // Makes the ends exact; the elastic formula would give about 1.0005 at t = 1.
  if (t <= 0 || t >= 1) return Clamp01(t);
  const float rest = 1 - t;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - rest * rest;
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - rest * rest * rest;
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - 4 * rest * rest * rest;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return (1 - std::cos(t * kPi)) / 2;
    case Ease::InBack: return Back(t);
    case Ease::OutBack: return 1 - Back(rest);
    // The swing halves with every 0.1 of t; at t = 0.15 the value is about 1.35.
    case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * 20 * kPi / 3);
    case Ease::OutBounce: return Bounce(t);
  }
  return t;
}

}  // namespace hn
