#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Metres; x right, y up, z forward. Angles are degrees. A positive turn about y is clockwise seen from above.
namespace hn {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }
constexpr float Clamp01(float value) { return value < 0 ? 0 : value > 1 ? 1 : value; }

/// `t` is not clamped.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

/// 3t² - 2t³ of `t` clamped to 0..1.
constexpr float SmoothStep(float t) { return Clamp01(t) * Clamp01(t) * (3 - 2 * Clamp01(t)); }

/// Equal within a millionth of the larger magnitude.
bool Approximately(float a, float b);

/// The shortest turn between two angles, in -180..180.
float DeltaAngle(float from, float to);

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

/// One step of a critically damped spring that arrives in about `smoothTime`. The caller keeps `velocity`.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float dt);
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float dt);

/// Applied z, x, y.
Quat Euler(float x, float y, float z);
inline Quat Euler(Vec3 angles) { return Euler(angles.x, angles.y, angles.z); }
/// The inverse of `Euler`, each angle in 0..360. Looking straight up or down, the whole turn goes to y.
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Turns z to `forward`; no rotation for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

/// Scale, then rotation, then position. Shear is not represented.
struct Transform {
  Vec3 position{0};
  Quat rotation = kNoRotation;
  Vec3 scale{1};

  Vec3 Apply(Vec3 point) const { return position + rotation * (scale * point); }
  Vec3 ApplyInverse(Vec3 point) const;
  /// `child`, given in this space, in the space that this one is given in.
  Transform operator*(const Transform& child) const;
  /// The inverse of `*`.
  Transform ToLocal(const Transform& outer) const;
  Mat4 Matrix() const;
};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Centre() const { return {x + width / 2, y + height / 2}; }
  bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
  bool operator==(const Rect&) const = default;
};

struct Ray {
  Vec3 origin{0};
  Vec3 direction = kForward;
};

}  // namespace hn
