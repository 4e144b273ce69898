#include "content/camera/camera_rig.h"

#include "engine/scene/application.h"
#include "engine/ui/widget.h"
#include "levels/camera/ui_camera_rotate_drag.h"

namespace hn {
namespace {

/// Far enough back that no part of a warehouse comes behind the camera.
constexpr float kCameraDistance = 40;
/// Under the HUD, so that the rig gets only the touches that no control takes.
constexpr int kTouchAreaDepth = -100;

}  // namespace

UICameraRotateDrag& AddCameraRig(float yaw) {
  Object& pivot = Scenes().CreateObject("CameraPivot");
  pivot.SetRotation(Euler(30, yaw, 0));
  Object& eye = pivot.AddChild("MainCamera", {0, 0, -kCameraDistance});
  eye.SetTag("MainCamera");
  Camera& camera = eye.Add<Camera>();
  camera.orthographic = true;
  camera.orthographicSize = 4;
  camera.farClip = 2 * kCameraDistance;

  Object& screen = Scenes().CreateObject("CameraControls");
  screen.Add<UiRoot>().depth = kTouchAreaDepth;
  Object& area = screen.AddChild("CameraTouchArea");
  Widget& widget = area.Add<Widget>();
  widget.stretchX = widget.stretchY = Margins{};
  widget.touchable = true;

  auto& rig = area.Add<UICameraRotateDrag>();
  rig.cameraRotationTarget = pivot;
  rig.targetCamera = camera;
  rig.follow.followOffset = {0, 1, 0};
  rig.zoom.mouseWheelZoomSpeed = 0.5f;
  return rig;
}

}  // namespace hn
