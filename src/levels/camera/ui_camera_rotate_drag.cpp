/*
 * Runs the camera rig: each frame it moves the pivot after its target, turns it by drag and
 * gamepad, and zooms. Pointer events only feed the spin and the swipe; OnUpdate() applies the
 * turn. A smooth view change is a routine that owns the rotation until it ends, and a real-time
 * yaw lock outlasts it. The first-person view switches the pivot off, and entering the iso view
 * brings it back.
 */
#include "levels/camera/ui_camera_rotate_drag.h"

#include <algorithm>

#include "engine/input/input.h"
#include "forklift/forklift_controller.h"

namespace hn {
namespace {

constexpr float kIsoPitch = 30;
constexpr float kTopPitch = 90;

// Any deflection counts in full: 0.2 gives 1, and 0 gives 0.
int Sign(float value) { return (value > 0) - (value < 0); }

Quat AtPitch(const Object& pivot, float pitch) { return Euler(pitch, EulerAngles(pivot.LocalRotation()).y, 0); }

}  // namespace

void UICameraRotateDrag::OnCreate() {
  follow.Restart();
  AutoAssign();
}

void UICameraRotateDrag::OnFirstFrame() {
  AutoAssign();
  // The level stands by now, so a set that is missing here stays missing.
  walls.AutoFind();
  walls.ForceWallsRefreshImmediate(Yaw());
}

void UICameraRotateDrag::OnUpdate() {
  if (FppCamera()) return;
  _lastPointerPos = Input().PrimaryPointer().position;
  AutoAssign();
  if (!cameraRotationTarget || !targetCamera) return;

  follow.Update();
  // Turning waits here, since the tween writes the rotation itself.
  if (_viewTweenRoutine.IsRunning()) {
    zoom.ReadInput(IsInputBlocked());
    zoom.Apply(*targetCamera);
    return;
  }
  // The drag turns before this frame's zoom input is read and the gamepad after it, so only the
  // latter sees a pinch that begins in this frame.
  Turn(spin.DragTurn(IsYawLocked() || zoom.IsZooming()));
  zoom.ChooseSize(*targetCamera, IsInputBlocked());
  zoom.Apply(*targetCamera);
  Turn(spin.GamepadTurn(IsYawLocked() || zoom.IsZooming()));
}

void UICameraRotateDrag::OnPress(bool pressed) {
  // Letting go always ends the drag: one that outlived its finger would block the gamepad's turning for good.
  if (!pressed) spin.dragging = false;
  if (!_uiManager || IsInputBlocked() || FppCamera()) return;
  if (pressed) {
    spin.Press();
    swipe.Press(Input().PrimaryPointer().position);
  } else {
    swipe.Release(_lastPointerPos);
    NotifyWalls();
  }
}

void UICameraRotateDrag::OnDrag(Vec2 deltaPixels) {
  if (!_uiManager || IsInputBlocked() || FppCamera() || zoom.IsZooming() || IsYawLocked()) return;
  spin.Drag(deltaPixels);
}

void UICameraRotateDrag::AutoAssign() {
  if (!_uiManager) _uiManager = Scenes().FindComponent<ICameraGate>("UI Root");
  if (!targetCamera) targetCamera = Camera::Main();
  if (!targetCamera) return;
  if (!cameraRotationTarget) cameraRotationTarget = targetCamera->Owner();
  if (!follow._followMover) follow._followMover = cameraRotationTarget;
  zoom.Adopt(*targetCamera);
}

float UICameraRotateDrag::Yaw() const {
  return cameraRotationTarget ? EulerAngles(cameraRotationTarget->Rotation()).y : 0;
}

bool UICameraRotateDrag::IsYawLocked() const { return Time().realNow < _yawLockUntil; }

bool UICameraRotateDrag::IsInputBlocked() const {
  return _uiManager && (_uiManager->IsCameraControlLocked() || _uiManager->GetTouchingControls());
}

void UICameraRotateDrag::Turn(float degrees) {
  if (degrees == 0) return;
  cameraRotationTarget->Rotate(degrees, kUp);
  // Time counts only in frames that turn, so during a steady turn the walls are told at intervals
  // and not every frame.
  _wallNotifyTimer += Time().delta;
  if (_wallNotifyTimer < WallNotifyInterval) return;
  _wallNotifyTimer = 0;
  NotifyWalls();
}

void UICameraRotateDrag::SetIsoViewKeepYawSmooth() { StartViewTween(kIsoPitch, CameraView::Iso); }
void UICameraRotateDrag::SetTopViewKeepYawSmooth() { StartViewTween(kTopPitch, CameraView::Top); }

void UICameraRotateDrag::SetIsoViewInstantKeepYaw() {
  EnterIsoView();
  // EnterIsoView() has stopped any tween, so the lock set for it must not go on blocking turns.
  _yawLockUntil = 0;
  cameraRotationTarget->SetRotation(AtPitch(*cameraRotationTarget, kIsoPitch));
}

void UICameraRotateDrag::SetFppView() {
  // A tween left running would later set _view to its own arrival.
  _viewTweenRoutine.Stop();
  cameraRotationTarget->SetActive(false);
  _view = CameraView::FirstPerson;
  walls.ShowFirstPersonWalls();
  NotifyWalls();
}

void UICameraRotateDrag::EnterIsoView() {
  // The rig stands still in the first-person view, wherever the truck goes.
  if (FppCamera()) follow.Snap();
  _viewTweenRoutine.Stop();
  spin.Stop();
  cameraRotationTarget->SetActive(true);
  _view = CameraView::Iso;
  walls.ForceWallsRefreshImmediate(Yaw());
}

void UICameraRotateDrag::StartViewTween(float pitch, CameraView arrival) {
  // Also stops an earlier tween. The view counts as Iso on the way, even towards Top; _view takes
  // the arrival only at the end.
  EnterIsoView();
  _yawLockUntil = Time().realNow + viewTweenDuration + lockYawAfterViewTween;
  _viewTweenRoutine = StartRoutine(TweenView(AtPitch(*cameraRotationTarget, pitch), arrival));
}

Routine UICameraRotateDrag::TweenView(Quat goal, CameraView arrival) {
  const Quat start = cameraRotationTarget->Rotation();
  // Avoids a division by 0. At this minimum a frame of 0.016 s gives t = 1.6, so the loop is
  // skipped and the goal is set at once.
  const float duration = std::max(viewTweenDuration, 0.01f);
  for (float t = Time().realDelta / duration; t < 1; t += Time().realDelta / duration) {
    cameraRotationTarget->SetRotation(glm::slerp(start, goal, SmoothStep(t)));
    co_await NextFrame();
  }
  cameraRotationTarget->SetRotation(goal);
  // Frames may overrun the planned end, so the lock is extended to last its full time from the
  // actual arrival.
  _yawLockUntil = std::max(_yawLockUntil, Time().realNow + lockYawAfterViewTween);
  _view = arrival;
  walls.ForceWallsRefreshImmediate(Yaw());
}

void UICameraRotateDrag::AssignNewFollowTarget(Object* target, bool snap) {
  follow.followTarget = target;
  const auto* forklift = target ? target->GetInParents<Forklift_Controller>() : nullptr;
  if (forklift && targetCamera) targetCamera->focus = forklift->Owner();
  if (!snap) return;
  // Opens the snap window, so the rig sticks to the goal for a while and not just for this one
  // jump.
  follow.Restart();
  SnapFollowNow();
}

void UICameraRotateDrag::SetFollowOffset(Vec3 offset, bool snap) {
  follow.followOffset = offset;
  if (snap) SnapFollowNow();
}

void UICameraRotateDrag::SetFollowModifier(Vec3 modifier, bool snap) {
  follow.followModifier = modifier;
  if (snap) SnapFollowNow();
}

void UICameraRotateDrag::SetFollowReverse(Vec3 reverse, bool snap) {
  follow.followReverse = reverse;
  if (snap) SnapFollowNow();
}

void UICameraRotateDrag::SnapFollowNow() {
  // Snap() does nothing without a pivot, so one is looked for first.
  AutoAssign();
  follow.Snap();
}

// With no camera handed over, only the aim changes, and the zoom eases there.
void UICameraRotateDrag::SetCameraSize(float size, bool snap) { zoom.Hold(size, snap ? targetCamera.Get() : nullptr); }
void UICameraRotateDrag::SetGamepadRotate(float direction) { spin.SetGamepadDirection(Sign(direction)); }
void UICameraRotateDrag::SetGamepadZoom(float direction) { zoom.SetGamepadDirection(Sign(direction)); }

}  // namespace hn
