#pragma once

#include "engine/scene/object.h"

namespace hn {

/// Turns the arrow above the forklift to where the player should go, and blinks it when that changes.
class GuidanceArrow {
public:
  Handle<Object> _directionalArrow;
  Handle<Object> _directionalArrowTarget;
  int _directionalArrowBlinkTimes = 3;
  float _directionalArrowBlinkOnTime = 0.12f;
  float _directionalArrowBlinkOffTime = 0.12f;

  explicit GuidanceArrow(Component& host) : _host(host) {}

  /// The arrow shows exactly while there is a target.
  void SetDirectionalArrowTarget(Object* target);
  void UpdateDirectionalArrow();

private:
  void StartDirectionalArrowBlink();
  void StopDirectionalArrowBlink() { _directionalArrowBlinking.Stop(); }
  Routine BlinkArrow();

  Component& _host;
  Handle<Object> _lastDirectionalArrowTarget;
  RoutineHandle _directionalArrowBlinking;
};

}  // namespace hn
