/*
 * Points the arrow at its target and blinks it whenever the target changes. Setting a target only
 * stores it and shows or hides the arrow; repeated updates do the turning and notice the change.
 */
#include "hud/level/guidance_arrow.h"

#include "hud/hud_helpers.h"

namespace hn {

void GuidanceArrow::SetDirectionalArrowTarget(Object* target) {
  _directionalArrowTarget = target;
  SetActiveSafe(_directionalArrow, target != nullptr);
}

void GuidanceArrow::UpdateDirectionalArrow() {
  if (!_directionalArrow) return;
  if (!_directionalArrowTarget) {
    StopDirectionalArrowBlink();
    _directionalArrow->SetActive(false);
    // Forgotten, so that the same target blinks again when it returns.
    _lastDirectionalArrowTarget = nullptr;
    return;
  }

  const Vec3 goal = _directionalArrowTarget->Position();
  // Aims at the arrow's own height, so the arrow turns without tilting.
  _directionalArrow->LookAt({goal.x, _directionalArrow->Position().y, goal.z});
  if (_directionalArrowTarget.Get() != _lastDirectionalArrowTarget.Get()) {
    _lastDirectionalArrowTarget = _directionalArrowTarget;
    StartDirectionalArrowBlink();
  } else if (!_directionalArrowBlinking.IsRunning()) {
    // The blink ends with the arrow hidden, so the next update has to show it again.
    _directionalArrow->SetActive(true);
  }
}

void GuidanceArrow::StartDirectionalArrowBlink() {
  StopDirectionalArrowBlink();
  _directionalArrowBlinking = _host.StartRoutine(BlinkArrow());
}

Routine GuidanceArrow::BlinkArrow() {
  for (int blink = 0; blink < _directionalArrowBlinkTimes; ++blink) {
    SetActiveSafe(_directionalArrow, true);
    co_await Seconds(_directionalArrowBlinkOnTime);
    SetActiveSafe(_directionalArrow, false);
    co_await Seconds(_directionalArrowBlinkOffTime);
  }
}

}  // namespace hn
