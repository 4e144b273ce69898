#pragma once

#include "engine/physics/simulation/body.h"
#include "engine/physics/simulation/solver_rows.h"

namespace hn::sim {

inline constexpr int kSubsteps = 2;
inline constexpr float kSubstep = 0.01f;
/// Per second: the rate at which a joint takes back what it has given way.
inline constexpr float kCorrectionRate = 20.0f;

/// Joints or wheels that act on one body. They are made anew whenever one of their parts comes or goes.
class Linkage {
public:
  virtual ~Linkage() = default;

  virtual void BeforeSubstep() = 0;
  virtual void FinishStep() {}
  /// Puts the objects that it poses between the last two steps.
  virtual void Show([[maybe_unused]] float blend) {}
};

/// The space that a jointed object hangs in: its parent's, as the body above that really stands.
class Mount {
public:
  explicit Mount(const Object& jointed)
      : _parent(jointed.Parent()),
        _base(Body::Above(_parent)),
        _inBase(_base ? Pose::Of(Relative(*_parent, _base->Owner())).ToBullet() : btTransform::getIdentity()) {}

  Body* Base() const { return _base; }
  btRigidBody* BulletBase() const { return _base ? &_base->Bullet() : nullptr; }
  Vec3 Scale() const { return _parent ? _parent->World().scale : Vec3(1.0f); }
  btTransform Frame() const {
    if (_base) return _base->Frame() * _inBase;
    return _parent ? Pose::Of(_parent->World()).ToBullet() : _inBase;
  }

private:
  Handle<const Object> _parent;
  Body* _base;
  btTransform _inBase;
};

/// Keeps a joint's `position` from passing `min` and `max`. `addRow` takes a velocity and an effort.
template <class AddRow>
void AddStops(float position, float min, float max, AddRow addRow) {
  constexpr float kNear = 0.2f;
  const auto closingSpeed = [](float gap) { return gap > 0 ? gap / kSubstep : gap * kCorrectionRate; };
  if (position - min < kNear) addRow(-closingSpeed(position - min), SolverRows::Effort{.min = 0});
  if (max - position < kNear) addRow(closingSpeed(max - position), SolverRows::Effort{.max = 0});
}

}  // namespace hn::sim
