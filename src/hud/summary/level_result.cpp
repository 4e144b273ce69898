/*
 * Turns the finished run into a LevelOutcome, computes its result, then records, pays, saves and
 * shows it. The first pass keeps its result in _first, which marks the level as settled. Clearing
 * the crashes sends the run through the same path again, but then only challenge cash not yet
 * added is paid.
 */
#include "hud/summary/level_result.h"

#include <utility>

#include "core/rounding.h"
#include "hud/summary/result_record.h"
#include "levels/delivery/level_manager.h"
#include "levels/rodeo/rodeo_level_manager.h"
#include "player/player_data_manager.h"

namespace hn {

SummaryMode LevelResult::ModeOfLevel() const {
  if (IsTraining(_level.kind)) return SummaryMode::Training;
  if (_level.Is(LevelKind::Survival)) return SummaryMode::Survival;
  if (_level.Is(LevelKind::Rodeo)) return SummaryMode::Rodeo;
  return _level.Is(LevelKind::Tutorial) ? SummaryMode::Tutorial : SummaryMode::Career;
}

// A time equal to the limit still passes: with an easyTime of 60, 60 succeeds and 60.1 fails. In
// crash training one crash is enough to fail, so clearing the crashes turns a failure into a
// success.
bool LevelResult::HasFailed() const {
  if (_level.Is(LevelKind::TimeTraining)) return _clock.timer > _level.Limits().easyTime;
  if (_level.Is(LevelKind::CrashTraining)) return _tally._totalCrashesCount > 0;
  return _tally.ModeFailed();
}

// A snapshot taken before RecordProgress runs, so storedProgress is what was stored before this
// result. Levels without one of the two managers report 0 for its value.
LevelOutcome LevelResult::Outcome() const {
  return {.mode = CurrentSummaryMode,
          .failed = HasFailed(),
          .levelId = _level.address.levelId,
          .storedProgress = _level.StoredProgress(),
          .difficulty = _level._currentDifficulty,
          .season = _level._season,
          .palletsDelivered = _tally._totalPalletsDelivered,
          .palletsToDeliver = _tally._totalPalletsToDeliver,
          .crashes = _tally._totalCrashesCount,
          .trueCrashes = _tally._totalTrueCrashesCount,
          .lettersCollected = _letters.GetLettersCollected(),
          .time = _clock.timer,
          .timeForBestScore = _level._rlm ? _level._rlm->_timeForBestScore : 0,
          .experienceForFinishing = _level._lm ? _level._lm->_experienceForFinishing : 0,
          .bonuses = _level.bonuses};
}

void LevelResult::ShowLevelSummaryScreen() {
  CurrentSummaryMode = ModeOfLevel();
  // Comes before the payment, which reads the challenge cash.
  if (CurrentSummaryMode == SummaryMode::Career && !_level.IsZen()) _challenges.UpdateChallenges();

  const LevelOutcome outcome = Outcome();
  // The second pass is given the first pass's final rating. _first is certain to be set here,
  // provided that crashes are cleared only from a summary already shown.
  const SummaryResult result = _clearedCrashesOnSummary ? ComputeSummaryResult(outcome, _first->_finalRatingPercentage)
                                                        : ComputeSummaryResult(outcome);
  ApplySummaryResultAndSave(result);
  _summary.Show(outcome, result, CanPlayNextLevel());
}

void LevelResult::ApplySummaryResultAndSave(const SummaryResult& result) {
  RecordProgress(CurrentSummaryMode, result);
  if (!_clearedCrashesOnSummary) PayOnce(result);
  const int challengeCash = _challenges._cashEarnedForChallenges;
  // Adds only the growth since the last pass. With 100 earned at first and 150 after clearing the
  // crashes, the passes add 100 and then 50.
  _cash.AddEarned(static_cast<float>(challengeCash - std::exchange(_challengeCashShown, challengeCash)));

  Player().save.SaveUserData();
  Player().TryCloudSaveAfterMilestone("Level completion");
}

void LevelResult::PayOnce(const SummaryResult& result) {
  // From here on IsSettled is true, and LevelEnd ignores further reports.
  _first = result;
  if (CurrentSummaryMode == SummaryMode::Tutorial) {
    _analytics.TrackOnce("tutorial_level_complete", {{"level_time", _analytics.SecondsFromTutorialStart()}});
    _analytics.TrackTutorialStep("tutorial_summary_seen");
  } else {
    if (!result.levelFailed) ++Player().run.levelsPlayedThisSession;
    _analytics.LogLevelEnd(result.levelFailed);
  }

  AddExperienceCashAndLetters(result.xp, result.cash, result.letters);
  Player().achievements.PalletsDeliveredIcrement(result.palletsDelivered);
  _cash.AddEarned(static_cast<float>(FloorToInt(result.cash)));
  // Whole amounts only: 120.7 for the level and 50 for challenges make 170. It must be set before
  // the missions are checked, since they are given this sum.
  _cash._cashEligibleForDouble = FloorToInt(result.cash) + _challenges._cashEarnedForChallenges;
  CheckForCompletedMissions(_level, CurrentSummaryMode, result, _cash._cashEligibleForDouble);
}

// Reads the stored progress, so it is asked after the result has been recorded. A run failed in
// its mode blocks the next level even when this one was completed earlier.
bool LevelResult::CanPlayNextLevel() const {
  const LevelAddress& level = _level.address;
  if (!IsLevelCompleted(level, _level.StoredProgress())) return false;
  log::Warn("[CanPlayNextLevel] Scene={}, ResLevel={}, LevelId={}", level.resourcesScene, level.resourcesLevel,
            level.levelId);
  return !_tally.ModeFailed() && LevelAfter(level, RANDOM_LEVEL_MIN).has_value();
}

void LevelResult::ClearCrashesOnSummary() {
  _offers.TryStartRewardedAd("summary_clear_crashes", "clear_crashes", _tally._totalCrashesCount,
                             [this] { ClearCrashesAfterTimeout(); });
}

// The true crash count is left as it was and still reaches the outcome. The flag must be set
// before the summary is shown again, or the level would be paid twice.
void LevelResult::ClearCrashesAfterTimeout() {
  _analytics.LogCrashesCleared();
  _tally._currentCrashesCount = 0;
  _tally._totalCrashesCount = 0;
  _clearedCrashesOnSummary = true;
  ShowLevelSummaryScreen();
}

}  // namespace hn
