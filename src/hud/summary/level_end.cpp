/*
 * Wins go straight to the summary, while a failure first shows its cause for half a second. _ended
 * turns away later reports.
 */
#include "hud/summary/level_end.h"

namespace hn {

void LevelEnd::AdBeforeSummary() {
  // Tests the result and not _ended, which Fail has already set when its delayed summary arrives
  // here.
  if (_result.IsSettled()) return;
  _tally._ended = true;
  onDeactivate();
  _clock.Stop();
  _result.ShowLevelSummaryScreen();
}

void LevelEnd::FinishBowlingMode() {
  if (!_tally._ended) AdBeforeSummary();
}

void LevelEnd::FailRodeoMode(Object& cause) {
  if (_tally._ended || !_level.Is(LevelKind::Rodeo)) return;
  _tally._rodeoFailed = true;
  Fail(cause);
}

void LevelEnd::FailSurvivalMode(Object& pallet) {
  if (_tally._ended || !_level.Is(LevelKind::Survival)) return;
  _tally._survivalFailed = true;
  _survival.Fail();
  Fail(pallet);
}

void LevelEnd::Fail(Object& cause) {
  _tally._ended = true;
  onDeactivate();
  _crashes.ShowFailure(cause);
  _host.CallLater("ShowFailedSummary", 0.5f, [this] { ShowFailedSummary(); });
}

}  // namespace hn
