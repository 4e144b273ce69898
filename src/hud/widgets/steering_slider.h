#pragma once

#include "engine/core/event.h"
#include "engine/ui/control.h"
#include "engine/ui/widget.h"

namespace hn {

/// A strip along which the thumb is slid to steer: left of the middle turns left, right of it turns right. It springs
/// back to the middle when let go. Two key bindings, with the directions -1 and 1, push it to either end.
class SteeringSlider : public Control {
public:
  Handle<Widget> thumb;
  /// How far the thumb's centre goes from the middle, as a share of half the strip.
  float travel = 0.7f;
  /// Around the middle, as a share of half the strip: a finger put down there steers neither way.
  float deadZone = 0.2f;
  /// The side it steers to, -1, 0 or 1, whenever that changes.
  Event<int> onSide;

  /// From -1 at the left end to 1 at the right.
  float Value() const { return _value; }
  int Side() const { return _side; }

  void TouchAt(Vec2 point, Vec2 size, bool began) override;
  void HoldByKey(float direction) override { SetValue(direction); }
  bool KeepsDrags() const override { return true; }
  void OnPress(bool pressed) override;
  void OnDisable() override { SetValue(0); }

private:
  void SetValue(float value);

  float _value = 0;
  int _side = 0;
};

}  // namespace hn
