/*
 * Takes a banner across the screen in three slides, each awaited before the next begins; playing
 * it again starts over from startX.
 */
#include "hud/widgets/ui_slow_through_center_move.h"

#include "hud/hud_helpers.h"

namespace hn {

void UISlowThroughCenterMove::Play() {
  Owner().SetActive(true);
  Owner().SetLocalPosition({startX, Owner().LocalPosition().y, 0});
  StopRoutines();
  StartRoutine(Cross());
}

Routine UISlowThroughCenterMove::Cross() {
  // By default it runs from 1500 to 120, drifts to -120, then leaves for -1500.
  co_await MoveTo(centerX + centerDrift, fastToCenterDuration, Ease::OutQuad);
  co_await MoveTo(centerX - centerDrift, slowCenterDuration, Ease::InOutSine);
  co_await MoveTo(endX, fastOutDuration, Ease::InQuad);
  Owner().SetActive(false);
}

Routine UISlowThroughCenterMove::MoveTo(float x, float seconds, Ease ease) {
  SlideTo(Owner(), {x, Owner().LocalPosition().y, 0}, seconds, ease);
  co_await Seconds(seconds);
}

}  // namespace hn
