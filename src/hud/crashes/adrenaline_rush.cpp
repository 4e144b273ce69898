/*
 * Runs a timed boost as a routine: it turns the forklift's boost on, updates the countdown on each
 * frame, and turns the boost off at the end.
 */
#include "hud/crashes/adrenaline_rush.h"

#include <cmath>

#include "engine/ui/prepared_tween.h"
#include "forklift/forklift_controller.h"
#include "player/sound_manager.h"

namespace hn {
namespace {

constexpr float kThrobbingSeconds = 3;

}  // namespace

void AdrenalineRush::AdrenalineRushStart(float duration) {
  // Without this stop, the earlier routine would reach its own finish and end the new rush early.
  _adrenalineRushRoutine.Stop();
  _adrenalineRushRoutine = _host.StartRoutine(Rush(duration));
}

Routine AdrenalineRush::Rush(float duration) {
  _adrenalineRushActive = true;
  view._adrenalineRushRoot->SetActive(true);
  RewindTweens("AdrenalineRushFinish");
  RestartTweens("AdrenalineRushStart");
  if (_level._fController) _level._fController->stats.SetAdrenalineRushActive();
  Sound().PlaySelectedSound("adrenaline");

  for (float elapsed = 0; elapsed < duration; elapsed += Time().delta) {
    const float remaining = duration - elapsed;
    // Rounding up keeps 0 off the label: 1.5 seconds into a rush of 5, 3.5 remain, the label shows
    // 4 and the fill is 0.3.
    view._adrenalineRushLabel->SetText(std::to_string(static_cast<int>(std::ceil(remaining))));
    view._adrenalineRushFill->fillAmount = elapsed / duration;
    // For the last 3 seconds the label's scale swings between 0.9 and 1.1.
    const float throb = remaining <= kThrobbingSeconds ? 0.1f * static_cast<float>(std::sin(12 * Time().now)) : 0;
    view._adrenalineRushLabel->Owner().SetLocalScale(Vec3(1 + throb));
    co_await NextFrame();
  }
  AdrenalineRushFinish();
}

void AdrenalineRush::AdrenalineRushFinish() {
  _adrenalineRushActive = false;
  RestartTweens("AdrenalineRushFinish");
  if (_level._fController) _level._fController->stats.SetAdrenalineRushInactive();
}

}  // namespace hn
