/*
 * Implements the angle, easing and rotation helpers and the transform algebra on top of glm.
 * Angles enter and leave in degrees. Composing transforms goes through Apply, and ToLocal undoes
 * it through ApplyInverse, with Reciprocal standing in for division by scale.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace hn {
namespace {

// A scale of 0 maps to 0 instead of dividing by zero. The flattened coordinate cannot be
// recovered, but it does not turn into infinity or NaN.
Vec3 Reciprocal(Vec3 v) { return {v.x == 0 ? 0 : 1 / v.x, v.y == 0 ? 0 : 1 / v.y, v.z == 0 ? 0 : 1 / v.z}; }

float Wrap360(float degrees) {
  const float wrapped = std::fmod(degrees, 360.0f) + (degrees < 0 ? 360.0f : 0.0f);
  // The addition can land on 360 itself, as for -360 or, by rounding, -1e-9. Both become 0, which
  // keeps 360 out of the range.
  return wrapped >= 360 ? 0 : wrapped;
}

// The spring's closed form, so the result does not depend on the frame rate.
template <class T>
T DampedStep(T from, T to, T& velocity, float smoothTime, float dt) {
  // The floor keeps a smoothTime of 0 from dividing by zero; the value then arrives almost at
  // once.
  const float omega = 2 / std::max(smoothTime, 1e-4f);
  const float decay = std::exp(-omega * dt);
  const T offset = from - to;
  const T drift = (velocity + offset * omega) * dt;
  // From 0 to 1 at rest, with smoothTime 1 and dt 0.5: omega is 2, decay 0.368, offset -1 and
  // drift -1. The velocity becomes 0.736 and the result 1 - 2 * 0.368 = 0.264. Drift needs the old
  // velocity, so it is computed first.
  velocity = (velocity - drift * omega) * decay;
  return to + (offset + drift) * decay;
}

}  // namespace

bool Approximately(float a, float b) {
  // At zero the relative tolerance vanishes and the comparison is strict, so without this floor 0
  // would not equal 0.
  const float smallest = 8 * std::numeric_limits<float>::denorm_min();
  return std::abs(a - b) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), smallest);
}

// From 350 to 10 the difference is -340, whose remainder is 20.
float DeltaAngle(float from, float to) { return std::remainder(to - from, 360.0f); }

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  const float distance = glm::distance(from, to);
  // The zero test matters for a negative maxStep, which moves away from the target and would
  // otherwise divide by zero.
  return distance <= maxStep || distance == 0 ? to : Lerp(from, to, maxStep / distance);
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
  // A quaternion and its negative are the same rotation, so the absolute dot product measures the
  // shorter turn. The clamp stops rounding above 1 from making acos return NaN.
  const float angle = Degrees(2 * std::acos(Clamp01(std::abs(glm::dot(from, to)))));
  return angle <= maxDegrees ? to : glm::slerp(from, to, maxDegrees / angle);
}

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float dt) {
  return DampedStep(from, to, velocity, smoothTime, dt);
}

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float dt) {
  return DampedStep(from, to, velocity, smoothTime, dt);
}

Quat AngleAxis(float degrees, Vec3 axis) { return glm::angleAxis(Radians(degrees), glm::normalize(axis)); }

Quat Euler(float x, float y, float z) { return AngleAxis(y, kUp) * AngleAxis(x, kRight) * AngleAxis(z, kForward); }

Vec3 EulerAngles(Quat rotation) {
  const Vec3 right = rotation * kRight, up = rotation * kUp, forward = rotation * kForward;
  const float level = std::hypot(forward.x, forward.z);
  const float pitch = Wrap360(Degrees(std::atan2(-forward.y, level)));
  // Within about 0.06 degrees of vertical, yaw and roll turn about the same axis and cannot be
  // told apart.
  if (level < 1e-3f) return {pitch, Wrap360(Degrees(std::atan2(-right.z, right.x))), 0};
  return {pitch, Wrap360(Degrees(std::atan2(forward.x, forward.z))), Wrap360(Degrees(std::atan2(right.y, up.y)))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  if (glm::length(forward) < 1e-6f) return kNoRotation;
  const Vec3 z = glm::normalize(forward);
  Vec3 x = glm::cross(up, z);
  // When up is parallel to forward, the side axis comes from kRight with its part along z removed,
  // or from kUp when z itself lies close to x.
  if (glm::length(x) < 1e-6f) x = std::abs(z.x) < 0.9f ? kRight - z * z.x : glm::cross(kUp, z);
  x = glm::normalize(x);
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Vec3 Transform::ApplyInverse(Vec3 point) const {
  return Reciprocal(scale) * (glm::conjugate(rotation) * (point - position));
}

Transform Transform::operator*(const Transform& child) const {
  return {Apply(child.position), rotation * child.rotation, scale * child.scale};
}

Transform Transform::ToLocal(const Transform& outer) const {
  return {ApplyInverse(outer.position), glm::conjugate(rotation) * outer.rotation, outer.scale * Reciprocal(scale)};
}

Mat4 Transform::Matrix() const {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  // Scaling the columns applies scale before rotation, in step with Apply.
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace hn
