#pragma once

#include <functional>

#include "engine/input/input_action.h"
#include "engine/scene/object.h"

namespace hn {

/// The turntable. A drag on its widget or the right stick turns it; left alone, it turns slowly by itself.
class ForkliftRotator : public Component {
public:
  Handle<Object> forkliftRoot;
  float rotationSpeed = 0.4f;     ///< Degrees a pixel.
  float inertiaDamping = 6;       ///< Per second.
  float maxRotationPerFrame = 6;  ///< Degrees.

  bool allowGamepadRotation = true;
  Handle<InputAction> rightStickAction;
  float gamepadRotationSpeed = 120;  ///< Degrees a second at full stick.
  float gamepadDeadZone = 0.2f;

  bool autoRotate = true;
  float autoRotateSpeed = 10;  ///< Degrees a second.
  float autoRotateDelay = 3;   ///< Seconds after the last input.
  float autoRotateEaseTime = 1.2f;

  float spinDegrees = 360;

  /// One eased turn, during which the player cannot interfere. `onMidSpin` is called at half time.
  void Spin(float duration, std::function<void()> onMidSpin = {});
  void ResetRotation(float duration);

  void OnPress(bool pressed) override;
  void OnDrag(Vec2 deltaPixels) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

private:
  void TurnByHand(float degrees);
  void NoteInput();
  Routine RunSpin(float duration, std::function<void()> onMidSpin);
  Routine TurnBack(float duration);

  bool dragging = false;
  bool spinning = false;
  float momentum = 0;  ///< Degrees a frame.
  double lastInputTime = -3;
  float autoRotateBlend = 0;
};

}  // namespace hn
