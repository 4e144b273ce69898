#pragma once

#include <cmath>
#include <vector>

#include "engine/core/math.h"

// The world seen from above: a Vec2 is (x, z), and angles are radians, clockwise from +z.
namespace hn::autopilot {

inline Vec2 Flat(Vec3 point) { return {point.x, point.z}; }
inline Vec3 Raised(Vec2 point, float height) { return {point.x, height, point.y}; }
inline float HeadingOf(Vec2 direction) { return std::atan2(direction.x, direction.y); }
inline Vec2 Along(float heading) { return {std::sin(heading), std::cos(heading)}; }
inline Vec2 RightOf(Vec2 direction) { return {direction.y, -direction.x}; }
/// Into -π..π.
inline float Wrapped(float angle) { return angle - 2 * kPi * std::floor(angle / (2 * kPi) + 0.5f); }

/// A stretch driven with the steering held still.
struct Arc {
  float curvature = 0;  ///< 1/m; positive bends to the right.
  float length = 0;     ///< Negative in reverse.
};

/// For a truck: the middle of its front axle, the one point that never moves sideways.
struct Pose {
  Vec2 position{0};
  float heading = 0;

  static Pose Of(const Transform& t) { return {Flat(t.position), HeadingOf(Flat(t.rotation * kForward))}; }

  Vec2 Forward() const { return Along(heading); }
  Quat Rotation() const { return glm::angleAxis(heading, kUp); }
  /// `local` is (right, ahead).
  Vec2 ToWorld(Vec2 local) const;
  Vec2 ToLocal(Vec2 world) const;
  Pose Ahead(float distance) const { return {position + Forward() * distance, heading}; }
  Pose After(const Arc& arc) const;
};

struct Path {
  Pose start;
  std::vector<Arc> arcs;

  Pose End() const;
};

/// A convex outline.
class Outline {
public:
  /// Around the points, seen from above.
  explicit Outline(const std::vector<Vec3>& points);

  /// 0 inside.
  float DistanceTo(Vec2 point) const;
  bool IsWithin(Vec2 point, float distance) const {
    return point == glm::clamp(point, _min - distance, _max + distance) && DistanceTo(point) < distance;
  }
  Vec2 Min() const { return _min; }
  Vec2 Max() const { return _max; }

private:
  std::vector<Vec2> _corners;  // anticlockwise
  Vec2 _min{0};
  Vec2 _max{0};
};

}  // namespace hn::autopilot
