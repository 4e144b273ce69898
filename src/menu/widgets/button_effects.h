#pragma once

#include <functional>
#include <vector>

#include "engine/input/input_action.h"
#include "engine/tween/tween.h"

// Small components for buttons.
namespace hn {

/// Beats a few times, rests, and beats again, to draw the eye.
class PulseButton : public Component {
public:
  float pulseScale = 1.1f;
  float pulseDuration = 0.15f;
  float restTime = 2.5f;
  int pulseCount = 2;

  void OnCreate() override { _startScale = Owner().LocalScale(); }
  void OnEnable() override;
  void OnDisable() override;

private:
  Vec3 _startScale{1};
  Tween _sequence;
};

/// Keeps the submit action enabled and listened to while it runs.
class IOSSubmitFix : public Component {
public:
  Handle<InputAction> submitAction;

  void OnEnable() override;
  void OnDisable() override;
};

/// On an object in the world with a collider: runs its handlers when a finger or the mouse comes down on it.
class OnClickOverride : public Component {
public:
  std::vector<std::function<void()>> onClick;

  void OnMouseDown() override {
    for (const auto& handler : onClick) handler();
  }
};

/// Takes the gamepad's focus whenever it is shown.
class SetThisAsFirstSelectedObject : public Component {
public:
  void OnEnable() override;
};

}  // namespace hn
