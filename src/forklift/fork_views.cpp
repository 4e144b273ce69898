#include "forklift/fork_views.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/application.h"
#include "forklift/follow_camera.h"
#include "forklift/forklift_controls.h"

namespace hn {
namespace {

constexpr float kDuck = 0.175f;
constexpr float kDuckSpeed = 0.5f;
/// Points along a sightline that are tried against the window, and how near the window a point counts as hidden.
constexpr int kSightSteps = 24;
constexpr float kSightMargin = 0.02f;
constexpr float kHeight = 0.195f;
constexpr float kRightBottom = 0.648f;
/// Lower on the left, so that its buttons stay clear of the counters and the buttons in that corner.
constexpr float kLeftBottom = 0.565f;

}  // namespace

void ForkViews::Start(const Object* forksCamera) {
  if (!forksCamera) return;
  _forksCameraBasePosition = forksCamera->LocalPosition();
  _forksCameraLoweredPosition = {_forksCameraBasePosition.x, _forksCameraBasePosition.y, -kDuck};
}

void ForkViews::MoveForksCamera(Object* forksCamera, float lift, float dt) const {
  if (!forksCamera) return;
  const Vec3 goal = lift > kDuck ? _forksCameraLoweredPosition : _forksCameraBasePosition;
  forksCamera->SetLocalPosition(MoveTowards(forksCamera->LocalPosition(), goal, kDuckSpeed * dt));
}

void ForkViews::AdjustFollowOffset(IFollowCamera& camera, float lift, float dt) {
  const float rise = SmoothStep((lift / _liftAtFull - _startAtPercent) / (1 - _startAtPercent));
  _yCurrentExtra = Lerp(_yCurrentExtra, _maxBack * rise, Clamp01(dt * _zSmooth));
  camera.SetFollowOffset({0, _yCurrentExtra + 1, 0}, false);
}

Rect ForksCameraViewport(float aspect, bool left) {
  const auto window = [left](float x, float width) {
    return left ? Rect{1 - x - width, kLeftBottom, width, kHeight} : Rect{x, kRightBottom, width, kHeight};
  };
  if (aspect >= 2.2) return window(0.715f, 0.2f);
  if (aspect >= 2.1) return window(0.699f, 0.213f);
  if (aspect >= 1.9) return window(0.684f, 0.222f);
  if (aspect >= 1.7) return window(0.644f, 0.25f);
  if (aspect >= 1.5f) return window(0.605f, 0.279f);
  return window(0.525f, 0.335f);
}

bool ForksCameraGoesLeft(float aspect, std::span<const Sightline> sightlines, bool left) {
  const auto cut = [&](bool onLeft) {
    const Rect window = ForksCameraViewport(aspect, onLeft);
    return std::ranges::count_if(sightlines, [&](const Sightline& sight) {
      for (int step = 0; step <= kSightSteps; ++step) {
        const Vec2 point = glm::mix(sight.from, sight.to, static_cast<float>(step) / kSightSteps);
        if (glm::all(glm::greaterThan(point, window.Min() - kSightMargin)) &&
            glm::all(glm::lessThan(point, window.Max() + kSightMargin))) {
          return true;
        }
      }
      return false;
    });
  };
  return cut(!left) < cut(left) ? !left : left;
}

void ForksCamera::OnFirstFrame() {
  const auto* hud = Scenes().FindComponent<IForkliftControls>("UI Root");
  const Rect window = ForksCameraViewport(hud ? hud->GetMainCameraAspect() : App().display.Aspect());
  Owner().Get<Camera>()->viewport = {window.x, window.y, window.width, window.height};
}

}  // namespace hn
