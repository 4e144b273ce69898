/*
 * Keeps the running cash total of the summary and offers one doubling in return for a rewarded ad.
 * A press on the button hands `RewardedOffers` a callback, which runs once the ad has granted its
 * reward, pays the wallet, starts the count-up and saves. A flag set at the payout rules out a
 * second doubling.
 */
#include "hud/summary/summary_cash.h"

#include <algorithm>
#include <cmath>

#include "core/texts.h"
#include "engine/audio/audio.h"
#include "player/analytics.h"
#include "player/player_data_manager.h"

namespace hn {
namespace {

constexpr float kCountUpSeconds = 2.5f;
constexpr float kLongestCountedFrame = 0.033f;  // Coming back from an ad must not skip the count-up.

}  // namespace

void SummaryCash::ShowAmount(float cash) const { view.summaryCashEarned->SetText("+ " + NumberText(cash)); }

void SummaryCash::AddEarned(float cash) {
  totalCashEarnedThisLevel += cash;
  ShowAmount(totalCashEarnedThisLevel);
}

void SummaryCash::UpdateDoubleCashButtonState(SummaryMode mode, const SummaryResult& result) {
  const bool offered =
      IsScored(mode) && result.starsEarnedFinal > 0 && !_cashDoubledOnSummary && _cashEligibleForDouble > 0;
  view._summaryDoubleCashButton->Owner().SetActive(offered);
  view._summaryDoubleCashLabel->SetText("+ $" + NumberText(_cashEligibleForDouble));
}

void SummaryCash::DoubleCashOnSummary() {
  // Readiness is checked here as well, so a press without a ready ad ends before
  // `TryStartRewardedAd` would log it as a click.
  if (_cashDoubledOnSummary || _cashEligibleForDouble <= 0 || !Player().ads.IsRewardedReady()) return;
  // The callback holds `this`, so this object must outlive the pending offer.
  _offers.TryStartRewardedAd("summary_x2_cash", "cash", _cashEligibleForDouble, [this] { GrantDoubleCashReward(); });
}

void SummaryCash::GrantDoubleCashReward() {
  _cashDoubledOnSummary = true;
  Player().wallet.AddCash(_cashEligibleForDouble);
  // The old total is passed as the start, and the next line raises the total that the routine
  // reads as its target. With 300 shown and 200 eligible it counts from 300 to 500.
  _host.StartRoutine(AnimateSummaryCashValue(totalCashEarnedThisLevel, kCountUpSeconds));
  totalCashEarnedThisLevel += static_cast<float>(_cashEligibleForDouble);
  view._summaryDoubleCashButton->Owner().SetActive(false);

  Player().save.SaveUserData();
  Player().TryCloudSaveAfterMilestone("Double cash reward");
  HNAnalytics::Log("summary_double_cash_granted",
                   {{"level_id", _level.address.levelId}, {"cash_bonus", _cashEligibleForDouble}});
}

Routine SummaryCash::AnimateSummaryCashValue(float from, float duration) {
  // The reward comes while the ad still covers the screen.
  while (Player().ads.IsRewardedShowing()) co_await NextFrame();
  co_await NextFrame();
  co_await NextFrame();

  Label& label = *view.summaryCashEarned;
  const Color baseColor = label.color;
  _audio.scoreCounting->SetEnabled(true);
  for (float time = 0; time < duration; time += std::min(Time().realDelta, kLongestCountedFrame)) {
    const float progress = time / duration;
    // Beats that fade out, seven of them at a frequency of 7. Halfway through, the sine is at full
    // swing and the fade at 0.5, so the pulse is 0.5 and a pulse scale of 1.12 gives a size of
    // 1.06.
    const float pulse = (1 - progress) * std::abs(std::sin(progress * kPi * view._summaryCashPulseFrequency));
    ShowAmount(Lerp(from, totalCashEarnedThisLevel, progress));
    label.Owner().SetLocalScale(Vec3(Lerp(1.0f, view._summaryCashPulseScale, pulse)));
    label.color = Lerp(baseColor, view._summaryCashRewardFlashColor, pulse);
    co_await NextFrame();
  }
  _audio.scoreCounting->SetEnabled(false);
  // The loop ends before it draws a progress of 1, so the exact total, size and colour are set
  // here.
  ShowAmount(totalCashEarnedThisLevel);
  label.Owner().SetLocalScale(Vec3(1));
  label.color = baseColor;
}

}  // namespace hn
