#include "levels/props/snow_ball.h"

#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"
#include "levels/tags.h"

namespace hn {
namespace {

// A step adds the ball's speed divided by these to its scale.
constexpr float kSnowDivisor = 500;
constexpr float kFloorDivisor = 1500;
/// Slower than this, in m/s, it only settles.
constexpr float kRestSpeed = 0.02f;

}  // namespace

// The forklift's own triggers touch the ball too while it pushes, so snow holds for the whole step.
void SnowBall::OnTriggerStay(Object& other) { _isOnSnow |= other.HasTag(tags::kSnow); }

void SnowBall::OnFixedStep() {
  const bool onSnow = std::exchange(_isOnSnow, false);
  const float speed = glm::length(Owner().Get<RigidBody>()->Velocity());
  if (speed < kRestSpeed) return;
  if (Owner().Rotation() != lastRot) _currentScale += speed / (onSnow ? kSnowDivisor : kFloorDivisor);
  lastRot = Owner().Rotation();
  Owner().SetLocalScale(Vec3(_currentScale));
  if (_useInSandbox) return;

  if (!_ui) _ui = LevelHud::Find();
  if (!_ui) return log::Info("No UI :(");
  _ui->SetSnowballSize(_currentScale);
}

}  // namespace hn
