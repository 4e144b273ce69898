#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace hn {

/// Works out how far the rig turns in a frame: by a drag, which coasts on when it is let go, and by the gamepad.
class CameraSpin {
public:
  float rotationSpeed = 0.4f;     ///< Degrees a pixel.
  float maxRotationSpeed = 8;     ///< Degrees a frame.
  float startSmoothTime = 0.06f;  ///< The ramp after a press.
  bool instantWhileDragging = true;
  /// A drag against the spin stops it, if it is faster than `minSpeedToCancel`.
  bool cancelOnDirectionChange = true;
  float minSpeedToCancel = 0.15f;
  bool useDragDeadzone = true;
  float dragDeadzonePx = 2.5f;
  float easeInTime = 0.12f;
  float easeOutTime = 0.25f;
  float gamepadRotateSpeed = 120;  ///< Degrees a second.
  float gamepadRotateEaseTime = 0.12f;
  float gamepadRotateStopTime = 0.18f;

  bool dragging = false;

  void Press();
  void Drag(Vec2 deltaPixels);
  /// Stops the spin that came from dragging.
  void Stop();
  void SetGamepadDirection(int direction) { _gpRotateDir = direction; }

  /// Once a frame each: the degrees to turn. While `held`, the spin is stopped.
  float DragTurn(bool held);
  float GamepadTurn(bool held);

private:
  float currentRotationSpeed = 0;  // degrees a frame
  float targetRotationSpeed = 0;
  float rotationVelocity = 0;
  double _dragStartTime = 0;
  bool _dragThisFrame = false;
  int _gpRotateDir = 0;
  float _gpCurrentSpeed = 0;
  float _gpSpeedVelocity = 0;
};

/// Tells a quick, straight stroke up or down from a drag.
class CameraSwipe {
public:
  bool enableSwipeEvents = true;
  float swipeMinDistancePx = 120;
  float swipeMaxTime = 0.5f;
  /// How many times farther it must go up or down than sideways.
  float swipeVerticalBias = 1.5f;
  Event<> onSwipeUp;
  Event<> onSwipeDown;

  void Press(Vec2 position);
  void Release(Vec2 position);

private:
  Vec2 _startPosition{0};
  double _startTime = 0;
  bool swipePossible = false;
};

}  // namespace hn
