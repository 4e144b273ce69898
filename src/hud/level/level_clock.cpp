/*
 * Advances the level's timer by the frame time, upwards or, in survival, down to zero, and writes
 * it to the label that belongs to that direction.
 */
#include "hud/level/level_clock.h"

#include <algorithm>

#include "core/texts.h"

namespace hn {
namespace {

constexpr int kWarningSeconds = 5;

}  // namespace

void LevelClock::StartCountdown() {
  // Draws the countdown at once, while the clock is still marked as finished.
  UpdateTimer();
  _levelFinished = false;
}

void LevelClock::Update() {
  if (!_levelFinished && !_timepaused) UpdateTimer();
}

void LevelClock::UpdateTimer() {
  if (_level.Is(LevelKind::Survival)) return UpdateCountdown();
  timer += Time().delta;
  view.clock->SetText(ClockText(timer));
}

void LevelClock::UpdateCountdown() {
  // A frame longer than the time left ends at zero instead of below it.
  timer = std::max(0.0f, timer - Time().delta);
  view._NextPalletLabel->SetText(ClockText(timer));

  const int seconds = static_cast<int>(timer) % 60;
  if (seconds == kWarningSeconds) {
    view.nextPalletBlink->SetEnabled(true);
  } else if (seconds > kWarningSeconds || (seconds == 0 && view._PauseBetweenDelivieries->IsActive())) {
    view.nextPalletBlink->Stop();
    view._NextPalletLabel->color = view._baseIconColor;
  }
}

}  // namespace hn
