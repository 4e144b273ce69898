/*
 * Turns the forklift by drag, stick, coasting or a slow idle turn; OnUpdate takes the first of the
 * last three that applies. Hand input goes through TurnByHand, which keeps the step as momentum
 * for coasting and restarts the idle delay. A spin runs as a routine and shuts the others out
 * through the spinning flag until it ends.
 */
#include "menu/display/forklift_rotator.h"

#include "engine/scene/application.h"

namespace hn {

void ForkliftRotator::OnEnable() {
  if (rightStickAction) rightStickAction->Enable();
}

void ForkliftRotator::OnDisable() {
  if (rightStickAction) rightStickAction->Disable();
  // Neither the release nor the end of a spin will come now.
  dragging = spinning = false;
}

void ForkliftRotator::OnPress(bool pressed) {
  // A release during a spin is ignored here, which is why RunSpin clears dragging when it starts.
  if (spinning) return;
  dragging = pressed;
  if (pressed) NoteInput();
}

void ForkliftRotator::OnDrag(Vec2 deltaPixels) {
  if (dragging && forkliftRoot && !spinning) TurnByHand(-deltaPixels.x * rotationSpeed);
}

void ForkliftRotator::OnUpdate() {
  if (!forkliftRoot || spinning || dragging) return;
  const float dt = Time().delta;
  const float stick = allowGamepadRotation && rightStickAction ? rightStickAction->ReadVector().x : 0;
  if (std::abs(stick) > gamepadDeadZone) {
    TurnByHand(stick * gamepadRotationSpeed * dt);
  } else if (std::abs(momentum) > 0.01f) {
    forkliftRoot->Rotate(momentum, kUp);
    // At 60 frames a second the factor is 1 - 6/60 = 0.9, so a full 6 degrees a frame dies out in
    // about a second. The clamp keeps a long frame from reversing the turn.
    momentum *= 1 - Clamp01(dt * inertiaDamping);
  } else if (autoRotate && Time().now - lastInputTime > autoRotateDelay) {
    autoRotateBlend = MoveTowards(autoRotateBlend, 1, dt / autoRotateEaseTime);
    forkliftRoot->Rotate(dt * autoRotateSpeed * autoRotateBlend, kUp);
  } else {
    autoRotateBlend = 0;
  }
}

void ForkliftRotator::TurnByHand(float degrees) {
  momentum = std::clamp(degrees, -maxRotationPerFrame, maxRotationPerFrame);
  forkliftRoot->Rotate(momentum, kUp);
  NoteInput();
}

void ForkliftRotator::NoteInput() {
  autoRotateBlend = 0;
  lastInputTime = Time().now;
}

void ForkliftRotator::Spin(float duration, std::function<void()> onMidSpin) {
  if (Owner().IsActiveInHierarchy() && forkliftRoot) StartRoutine(RunSpin(duration, std::move(onMidSpin)));
}

Routine ForkliftRotator::RunSpin(float duration, std::function<void()> onMidSpin) {
  dragging = false;
  momentum = 0;
  spinning = true;
  for (float elapsed = 0, turned = 0; elapsed < duration;) {
    elapsed += Time().delta;
    const float angle = SmoothStep(elapsed / duration) * spinDegrees;
    // Only the difference from the last frame is added, so the turn starts from whatever angle the
    // forklift has.
    forkliftRoot->Rotate(angle - turned, kUp);
    turned = angle;
    // The exchange empties the callback as it is called, so later frames do not repeat it.
    if (onMidSpin && elapsed >= duration / 2) std::exchange(onMidSpin, nullptr)();
    co_await NextFrame();
  }
  NoteInput();
  spinning = false;
}

void ForkliftRotator::ResetRotation(float duration) {
  if (forkliftRoot) StartRoutine(TurnBack(duration));
}

Routine ForkliftRotator::TurnBack(float duration) {
  const Quat from = forkliftRoot->Rotation();
  for (float progress = 0; progress < 1;) {
    // A duration of zero finishes in one step.
    progress += duration > 0 ? Time().delta / duration : 1;
    forkliftRoot->SetRotation(glm::slerp(from, kNoRotation, std::min(progress, 1.0f)));
    co_await NextFrame();
  }
}

}  // namespace hn
