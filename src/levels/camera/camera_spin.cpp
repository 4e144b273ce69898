/*
 * Turns drags and the gamepad's direction into degrees for one frame, and tells vertical swipes
 * from drags. Drag() only records a target speed; DragTurn() uses it up once a frame and, after
 * release, eases the remaining speed to zero. The gamepad has its own speed, which is dropped
 * while a drag is on.
 */
#include "levels/camera/camera_spin.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/application.h"

namespace hn {
namespace {

constexpr float kStill = 0.001f;

}  // namespace

void CameraSpin::Press() {
  Stop();
  dragging = true;
  _dragStartTime = Time().realNow;
}

void CameraSpin::Drag(Vec2 deltaPixels) {
  if (!dragging || (useDragDeadzone && std::abs(deltaPixels.x) < dragDeadzonePx)) return;
  // With the defaults, 10 pixels give 4 degrees a frame, and 30 pixels give 12, cut to 8.
  const float speed = std::clamp(deltaPixels.x * rotationSpeed, -maxRotationSpeed, maxRotationSpeed);
  const bool against = std::abs(speed) > kStill && speed * currentRotationSpeed < 0;
  if (cancelOnDirectionChange && against && std::abs(currentRotationSpeed) > minSpeedToCancel) Stop();
  targetRotationSpeed = speed;
  _dragThisFrame = true;
}

void CameraSpin::Stop() {
  currentRotationSpeed = targetRotationSpeed = rotationVelocity = 0;
  _dragThisFrame = false;
}

float CameraSpin::DragTurn(bool held) {
  if (held) Stop();
  // A frame without a drag event aims for no speed, so a finger held still ends the turn.
  if (!std::exchange(_dragThisFrame, false)) targetRotationSpeed = 0;

  if (dragging && instantWhileDragging) {
    const auto sincePress = static_cast<float>(Time().realNow - _dragStartTime);
    // 0.03 s after the press, halfway through a ramp of 0.06 s, the turn has half its speed.
    currentRotationSpeed = targetRotationSpeed * (sincePress < startSmoothTime ? sincePress / startSmoothTime : 1);
    rotationVelocity = 0;
  } else {
    currentRotationSpeed = SmoothDamp(currentRotationSpeed, dragging ? targetRotationSpeed : 0, rotationVelocity,
                                      dragging ? easeInTime : easeOutTime, Time().delta);
  }
  return std::abs(currentRotationSpeed) > kStill ? currentRotationSpeed : 0;
}

float CameraSpin::GamepadTurn(bool held) {
  if (held || dragging) {
    _gpCurrentSpeed = _gpSpeedVelocity = 0;
    return 0;
  }
  _gpCurrentSpeed = SmoothDamp(_gpCurrentSpeed, -gamepadRotateSpeed * _gpRotateDir, _gpSpeedVelocity,
                               _gpRotateDir != 0 ? gamepadRotateEaseTime : gamepadRotateStopTime, Time().delta);
  return std::abs(_gpCurrentSpeed) > kStill ? _gpCurrentSpeed * Time().realDelta : 0;
}

void CameraSwipe::Press(Vec2 position) {
  _startPosition = position;
  _startTime = Time().realNow;
  swipePossible = enableSwipeEvents;
}

void CameraSwipe::Release(Vec2 position) {
  if (!std::exchange(swipePossible, false) || Time().realNow - _startTime > swipeMaxTime) return;
  const Vec2 travel = position - _startPosition;
  // A stroke that strays 100 pixels sideways must go at least 150 up or down, since 1.5 * 100
  // exceeds the minimum of 120.
  if (std::abs(travel.y) < std::max(swipeMinDistancePx, swipeVerticalBias * std::abs(travel.x))) return;
  (travel.y > 0 ? onSwipeUp : onSwipeDown)();
}

}  // namespace hn
