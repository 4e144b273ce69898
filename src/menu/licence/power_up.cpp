/*
 * Shows one shop entry's price, running state and remaining time. Activate takes the end time, and
 * CountDown measures against the local clock until it passes, then turns the entry off and raises
 * onEnded.
 */
#include "menu/licence/power_up.h"

#include "core/texts.h"
#include "player/missions/mission_manager.h"
#include "services/local_time.h"

namespace hn {

using namespace std::chrono_literals;

bool PowerUp::CanAfford() const {
  return Price <= (RequiresBigTokens ? Missions().bigTokenCount() : Missions().smallTokenCount());
}

void PowerUp::Activate(const std::string& endTime) {
  _timeLeft = ParseDateTime(endTime);
  _activeLabel->SetKey(IsActive() ? "PowerUp_Active" : "PowerUp_NotActive");
  SetShown(_activeBG, IsActive());
  // Fills the timers at once; an end time already past turns the entry straight off again.
  CountDown();
}

void PowerUp::Deactivate() { Activate(""); }

void PowerUp::ShowPrice() const {
  _priceLabel->SetText(std::to_string(Price));
  CanAfford() ? SetCanBuy() : SetCantBuy();
}

void PowerUp::SetCanBuy() const {
  Show(_canBuyBG);
  Hide(_cantBuyBG);
}

void PowerUp::SetCantBuy() const {
  Hide(_canBuyBG);
  Show(_cantBuyBG);
}

void PowerUp::CountDown() {
  if (!_timeLeft) return;
  // The current second has begun, so an hour starts at 59:59.
  const std::chrono::seconds left = *_timeLeft - LocalNow() - 1s;
  if (left < 0s) {
    Deactivate();
    return onEnded();
  }
  // Drops whole hours: 3599 seconds stay 3599, while 3605 would leave 5.
  const std::string text = ClockText(static_cast<double>((left % 1h).count()));
  _timerLabel->SetText(text);
  _timeInHomeScreen->SetText(text);
}

}  // namespace hn
