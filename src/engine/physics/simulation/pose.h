#pragma once

#include "engine/physics/simulation/bullet_math.h"
#include "engine/scene/object.h"

namespace hn::sim {

struct Pose {
  Vec3 position{0.0f};
  Quat rotation = kNoRotation;

  static Pose Of(const Transform& transform) { return {transform.position, transform.rotation}; }
  static Pose Of(const btTransform& t) { return {FromBullet(t.getOrigin()), FromBullet(t.getRotation())}; }
  btTransform ToBullet() const { return sim::ToBullet(position, rotation); }
  bool operator==(const Pose&) const = default;
};

inline Pose Blend(const Pose& from, const Pose& to, float t) {
  if (t >= 1.0f) return to;
  return {Lerp(from.position, to.position, t), glm::normalize(glm::slerp(from.rotation, to.rotation, t))};
}

/// The poses after the last two steps.
struct PoseTrail {
  Pose previous;
  Pose current;

  void Push(const Pose& pose) { previous = std::exchange(current, pose); }
  Pose At(float blend) const { return Blend(previous, current, blend); }
  void ShowLocally(Object& object, float blend) const {
    const Pose pose = At(blend);
    object.SetLocal({pose.position, pose.rotation, object.LocalScale()});
  }
};

/// `object` in the unscaled space of `ancestor`. Built from local transforms, so it does not change in the last digit
/// as the two move together.
inline Transform Relative(const Object& object, const Object& ancestor) {
  Transform relative;
  for (const Object* at = &object; at != &ancestor; at = at->Parent()) relative = at->Local() * relative;
  return Transform{.scale = ancestor.World().scale} * relative;
}

}  // namespace hn::sim
