#pragma once

#include "engine/ui/label.h"
#include "hud/level/level_audio.h"
#include "hud/rules/summary_result.h"
#include "hud/summary/rewarded_offers.h"
#include "hud/widgets/watch_rewarded_ad_button.h"

namespace hn {

/// The cash on the summary, and the offer to double it.
class SummaryCash {
public:
  struct View {
    Handle<Label> summaryCashEarned;
    Handle<WatchRewardedAdButton> _summaryDoubleCashButton;
    Handle<Label> _summaryDoubleCashLabel;
    Color _summaryCashRewardFlashColor{0, 1, 0, 1};
    float _summaryCashPulseScale = 1.12f;
    float _summaryCashPulseFrequency = 7;
  } view;

  /// What a doubling adds: the level's cash and its challenges'.
  int _cashEligibleForDouble = 0;

  SummaryCash(Component& host, const ActiveLevel& level, const LevelAudio& audio, RewardedOffers& offers)
      : _host(host), _level(level), _audio(audio), _offers(offers) {}

  /// Adds cash that has been paid to what the summary shows.
  void AddEarned(float cash);

  void UpdateDoubleCashButtonState(SummaryMode mode, const SummaryResult& result);
  void DoubleCashOnSummary();

private:
  void GrantDoubleCashReward();
  Routine AnimateSummaryCashValue(float from, float duration);
  void ShowAmount(float cash) const;

  Component& _host;
  const ActiveLevel& _level;
  const LevelAudio& _audio;
  RewardedOffers& _offers;
  float totalCashEarnedThisLevel = 0;
  bool _cashDoubledOnSummary = false;
};

}  // namespace hn
