#pragma once

#include "engine/ui/control.h"
#include "engine/ui/sprite.h"

namespace hn {

/// A value from 0 to 1 that follows the finger along its widget. A key that holds it sets it to `keyStart` at once
/// and then raises it by `keyRise` a second.
class Slider : public Control {
public:
  /// From the bottom up instead of from left to right.
  bool vertical = false;
  float keyStart = 1;
  float keyRise = 0;
  /// Both optional: a child that is filled to the value, and one that is anchored at it.
  Handle<Sprite> filled;
  Handle<Widget> thumb;
  Event<float> onChange;

  float Value() const { return _value; }
  void SetValue(float value);

  void TouchAt(Vec2 point, Vec2 size, bool began) override;
  void HoldByKey(float direction) override;
  bool Nudge(Vec2 direction) override;
  bool KeepsDrags() const override { return true; }
  void OnEnable() override;

private:
  void ShowValue();

  float _value = 0;
};

}  // namespace hn
