/*
 * Drives the camera on the forks and the main camera's look-at point from the height of the lift.
 * Start records the two positions between which MoveForksCamera then glides. The inset window is
 * chosen once, on the first frame, from the screen's aspect.
 */
#include "forklift/fork_views.h"

#include "engine/render/camera.h"
#include "engine/scene/application.h"
#include "forklift/follow_camera.h"
#include "forklift/forklift_controls.h"

namespace hn {
namespace {

constexpr float kDuck = 0.175f;
constexpr float kDuckSpeed = 0.5f;
constexpr float kHeight = 0.195f;
constexpr float kBottom = 0.648f;

}  // namespace

void ForkViews::Start(const Object* forksCamera) {
  if (!forksCamera) return;
  _forksCameraBasePosition = forksCamera->LocalPosition();
  // `kDuck` serves twice: negated as the lowered z here, and as the lift above which the camera
  // goes there.
  _forksCameraLoweredPosition = {_forksCameraBasePosition.x, _forksCameraBasePosition.y, -kDuck};
}

void ForkViews::MoveForksCamera(Object* forksCamera, float lift, float dt) const {
  if (!forksCamera) return;
  const Vec3 goal = lift > kDuck ? _forksCameraLoweredPosition : _forksCameraBasePosition;
  forksCamera->SetLocalPosition(MoveTowards(forksCamera->LocalPosition(), goal, kDuckSpeed * dt));
}

void ForkViews::AdjustFollowOffset(IFollowCamera& camera, float lift, float dt) {
  // The share of the lift range above `_startAtPercent`: 0 at that point and 1 at full lift.
  const float rise = SmoothStep((lift / _liftAtFull - _startAtPercent) / (1 - _startAtPercent));
  // The clamp keeps a long frame from overshooting the goal.
  _yCurrentExtra = Lerp(_yCurrentExtra, _maxBack * rise, Clamp01(dt * _zSmooth));
  camera.SetFollowOffset({0, _yCurrentExtra + 1, 0}, false);
}

// The first row that matches wins, so the limits must fall. 16:9, about 1.78, takes the 1.7 row,
// whose window spans 0.644 to 0.894 of the width.
Rect ForksCameraViewport(float aspect) {
  const auto window = [](float x, float width) { return Rect{x, kBottom, width, kHeight}; };
  // The first four rows compare in double precision, so a single-precision 2.1 or 1.9 falls just short of its row.
  if (aspect >= 2.2) return window(0.715f, 0.2f);
  if (aspect >= 2.1) return window(0.699f, 0.213f);
  if (aspect >= 1.9) return window(0.684f, 0.222f);
  if (aspect >= 1.7) return window(0.644f, 0.25f);
  if (aspect >= 1.5f) return window(0.605f, 0.279f);
  return window(0.525f, 0.335f);
}

void ForksCamera::OnFirstFrame() {
  const auto* hud = Scenes().FindComponent<IForkliftControls>("UI Root");
  const Rect window = ForksCameraViewport(hud ? hud->GetMainCameraAspect() : App().display.Aspect());
  Owner().Get<Camera>()->viewport = {window.x, window.y, window.width, window.height};
}

}  // namespace hn
