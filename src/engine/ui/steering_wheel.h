#pragma once

#include "engine/ui/control.h"

namespace hn {

/// A wheel that a finger turns around its centre. Two key bindings, with the directions -1 and 1, turn it too.
class SteeringWheel : public Control {
public:
  /// Degrees from the middle to either stop.
  float turningRange = 360;
  /// How briskly it returns to the middle when let go, per second; at 0 it stays.
  float springBackSpeed = 15;
  /// The child that is seen to turn.
  Handle<Object> rim;

  /// From -1 at the left stop to 1 at the right.
  float Input() const { return _input; }
  bool IsTouched() const { return IsHeld(); }

  void TouchAt(Vec2 point, Vec2 size, bool began) override;
  void HoldByKey(float direction) override;
  bool KeepsDrags() const override { return true; }
  void OnUpdate() override;
  void OnDisable() override;

private:
  void SetInput(float input);

  float _input = 0;
  float _keyDirection = 0;
  Vec2 _lastTouch{0};
};

}  // namespace hn
