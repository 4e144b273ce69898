/*
 * Finishes levels without playing them, by button or on timers during an automatic run. Both ways
 * first fake the tallies, clock, letters and deliveries that the end of the level will read.
 */
#include "hud/debug/debug_hooks.h"

#include "engine/storage/preferences.h"
#include "hud/debug/auto_testing.h"
#include "hud/rules/letters.h"
#include "levels/delivery/level_manager.h"
#include "levels/rodeo/rodeo_level_manager.h"
#include "player/player_data_manager.h"

namespace hn {

void DebugHooks::SetUp() {
  finishButton->SetActive(Player().run.AllowDebugLevelFinish());

  const Handle<AutoTesting> run = _level.FindCachedComponent<AutoTesting>("AutoTesting");
  if (!run || !run->testing) return;
  // All three delays count from here, so they must stay in order: by default the pop-up closes at
  // 0.5 seconds, the level finishes at 1 and the next one loads at 4.
  _host.CallLater("AutoClosePopup", run->closePopupDelay, [this] { _startPopup.HidePopup(); });
  _host.CallLater("AutoFinish", run->finishDelay, [this] {
    FakePerfectRun();
    _end.AdBeforeSummary();
  });
  _host.CallLater("AutoNextLevel", run->nextLevelDelay, [run] { run->PlayNextLevel(); });
}

void DebugHooks::FakePerfectRun() {
  log::Warn("Level {} was finished by the debug hook", _level.address.levelId);
  if (_pause.pauseWidgetVisible) _pause.TogglePauseWidget();
  _tally._currentCrashesCount = _tally._totalCrashesCount = _tally._totalTrueCrashesCount = 0;
  _clock.timer = _level._rlm ? _level._rlm->_timeForBestScore : 0;
  if (_level._lm) {
    for (const char letter : kLetterNames) _challenges.CollectLetters({&letter, 1});
    _level._lm->_palletsDeliveryStatus.assign(_level._lm->_pallets.size(), true);
  }
  _counter.SetTotalPalletsDelivered(_tally._totalPalletsToDeliver);
}

void DebugHooks::DebugFinishLevel() {
  FakePerfectRun();
  if (_level.Is(LevelKind::Career)) _challenges.CompletePostersChallenge();
  // With a level manager the player still has to park; without one the level ends at once.
  _level._lm ? _level._lm->ShowFinishLocation() : _end.AdBeforeSummary();
}

void DebugHooks::DeleteAllPreferences() { App().Get<Preferences>().DeleteAll(); }

}  // namespace hn
