#include "levels/camera/face_camera.h"

#include "engine/render/camera.h"
#include "engine/scene/application.h"

namespace hn {
namespace {

/// It leans back by only this share of the camera's pitch, so that its thickness still shows.
constexpr float kLean = 0.6f;
constexpr float kSwayDegrees = 24;

}  // namespace

void FaceCamera::OnLateUpdate() {
  const Camera* camera = Camera::Main();
  if (!camera) return;
  const Vec3 view = EulerAngles(camera->Owner().Rotation());
  const float sway = kSwayDegrees * static_cast<float>(std::sin(Time().now * 2));
  Owner().SetRotation(Euler(DeltaAngle(0, view.x) * kLean, view.y, 0) * Euler(0, sway, 0));
}

}  // namespace hn
