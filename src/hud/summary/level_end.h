#pragma once

#include "hud/crashes/crashes.h"
#include "hud/level/survival_hud.h"
#include "hud/summary/level_result.h"

namespace hn {

/// Ends the level, once, however many parts of it report that it is won or lost.
class LevelEnd {
public:
  /// The driving is over: take the controls away.
  Event<> onDeactivate;

  LevelEnd(Component& host, const ActiveLevel& level, LevelClock& clock, RunTally& tally, const Crashes& crashes,
           SurvivalHud& survival, LevelResult& result)
      : _host(host),
        _level(level),
        _clock(clock),
        _tally(tally),
        _crashes(crashes),
        _survival(survival),
        _result(result) {}

  /// Whether the level has failed follows from what was reported before.
  void AdBeforeSummary();
  void FinishBowlingMode();
  void FailRodeoMode(Object& cause);
  void FailSurvivalMode(Object& pallet);

private:
  void Fail(Object& cause);
  void ShowFailedSummary() { AdBeforeSummary(); }

  Component& _host;
  const ActiveLevel& _level;
  LevelClock& _clock;
  RunTally& _tally;
  const Crashes& _crashes;
  SurvivalHud& _survival;
  LevelResult& _result;
};

}  // namespace hn
