#pragma once

#include <optional>

#include "hud/challenges/challenges.h"
#include "hud/level/level_analytics.h"
#include "hud/summary/summary_screen.h"

namespace hn {

/// Works out what the finished level earned, pays and saves it, and hands it to the summary.
class LevelResult {
public:
  SummaryMode CurrentSummaryMode = SummaryMode::Career;

  LevelResult(const ActiveLevel& level, const LevelClock& clock, RunTally& tally, LevelAnalytics& analytics,
              const LetterTracker& letters, Challenges& challenges, RewardedOffers& offers, SummaryCash& cash,
              SummaryScreen& summary)
      : _level(level),
        _clock(clock),
        _tally(tally),
        _analytics(analytics),
        _letters(letters),
        _challenges(challenges),
        _offers(offers),
        _cash(cash),
        _summary(summary) {}

  bool IsSettled() const { return _first.has_value(); }
  void ShowLevelSummaryScreen();
  /// For an ad, judges the level again without its crashes. That can bring stars and challenges, but no second pay.
  void ClearCrashesOnSummary();

  bool CanPlayNextLevel() const;

private:
  SummaryMode ModeOfLevel() const;
  bool HasFailed() const;
  LevelOutcome Outcome() const;
  void ApplySummaryResultAndSave(const SummaryResult& result);
  void PayOnce(const SummaryResult& result);
  void ClearCrashesAfterTimeout();

  const ActiveLevel& _level;
  const LevelClock& _clock;
  RunTally& _tally;
  LevelAnalytics& _analytics;
  const LetterTracker& _letters;
  Challenges& _challenges;
  RewardedOffers& _offers;
  SummaryCash& _cash;
  SummaryScreen& _summary;

  std::optional<SummaryResult> _first;
  bool _clearedCrashesOnSummary = false;
  int _challengeCashShown = 0;
};

}  // namespace hn
