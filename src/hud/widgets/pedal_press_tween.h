#pragma once

#include "engine/scene/component.h"

namespace hn {

/// Makes a pedal give way under the foot.
class PedalPressTween : public Component {
public:
  /// The part that moves: a child, so that the hand layout is free to move the pedal itself.
  Handle<Object> face;
  float pressDuration = 0.09f;
  float releaseDuration = 0.09f;
  float pressScaleX = 1.03f;
  float pressScaleY = 0.94f;
  float pressNudgePixels = 2;

  void OnCreate() override;
  void OnPress(bool pressed) override;
  void OnHover(bool over) override {
    if (!over) OnPress(false);
  }
  void OnDisable() override;

private:
  void TweenTo(Vec3 scale, Vec3 position, float seconds) const;

  Transform _rest;
};

}  // namespace hn
