#pragma once

#include "core/start_order.h"
#include "engine/render/camera.h"
#include "forklift/follow_camera.h"
#include "levels/camera/camera_follow.h"
#include "levels/camera/camera_gate.h"
#include "levels/camera/camera_spin.h"
#include "levels/camera/camera_zoom.h"
#include "levels/camera/wall_sets.h"

namespace hn {

/// The orbit rig of a level's orthographic camera. It sits on a touch area that fills the screen behind the HUD.
class UICameraRotateDrag : public Component, public IFollowCamera {
  CameraView _view = CameraView::Iso;

public:
  CameraFollow follow;
  CameraSpin spin;
  CameraSwipe swipe;
  CameraZoom zoom;
  WallSets walls{*this, _view};

  /// The pivot that is turned; by default the camera's own object.
  Handle<Object> cameraRotationTarget;
  /// By default the camera tagged "MainCamera".
  Handle<Camera> targetCamera;
  float viewTweenDuration = 0.35f;
  float lockYawAfterViewTween = 0.1f;

  // Views. A smooth change counts as the iso view until it is over.
  void SetIsoViewKeepYawSmooth();
  void SetTopViewKeepYawSmooth();
  void SetIsoViewInstantKeepYaw();
  /// Switches the rig's camera off; the forklift brings its own.
  void SetFppView();
  bool IsoCamera() const { return _view == CameraView::Iso; }
  bool TopCamera() const { return _view == CameraView::Top; }
  bool FppCamera() const { return _view == CameraView::FirstPerson; }
  bool IsYawLocked() const;

  // Following. With `snap` the camera jumps there.
  void AssignNewFollowTarget(Object* target, bool snap);
  void SetFollowOffset(Vec3 offset, bool snap) override;
  void SetFollowModifier(Vec3 modifier, bool snap);
  void SetFollowReverse(Vec3 reverse, bool snap);
  void SetFollowEnabled(bool enabled) { follow.followEnabled = enabled; }
  void SnapFollowNow();

  /// Holds the zoom at `size` until the override is cleared.
  void SetCameraSize(float size, bool snap);
  void ClearCameraSizeOverride() { zoom.CameraSize = -1; }
  float GetCameraSize() const { return targetCamera ? targetCamera->orthographicSize : 0; }

  /// Only the sign counts.
  void SetGamepadRotate(float direction);
  void SetGamepadZoom(float direction);

  void PlayerIsInside() { walls.PlayerIsInside(Yaw()); }
  void PlayerIsOutside() { walls.PlayerIsOutside(); }

  void OnCreate() override;
  int StartOrder() const override { return start_order::kCameraRig; }
  void OnFirstFrame() override;
  void OnUpdate() override;
  void OnPress(bool pressed) override;
  void OnDrag(Vec2 deltaPixels) override;

private:
  static constexpr float WallNotifyInterval = 0.15f;

  void AutoAssign();
  float Yaw() const;
  /// The fingers on the screen belong to the HUD.
  bool IsInputBlocked() const;
  void Turn(float degrees);
  void NotifyWalls() { walls.HideWalls(Yaw()); }
  void EnterIsoView();
  void StartViewTween(float pitch, CameraView arrival);
  Routine TweenView(Quat goal, CameraView arrival);

  Handle<ICameraGate> _uiManager;
  RoutineHandle _viewTweenRoutine;
  double _yawLockUntil = 0;
  float _wallNotifyTimer = 0;
  Vec2 _lastPointerPos{0};
};

}  // namespace hn
