/*
 * Stops the run after a crash and offers to wipe the HUD's crash count for cash. A flag goes up at
 * once and the summary follows half a second later, locking the camera, zeroing the controls,
 * hiding the HUD and fixing the price that the purchase then checks and deducts. Paying undoes
 * those steps, while a dismissal only cancels the pending summary and closes the screen.
 */
#include "hud/crashes/crash_fail_screen.h"

#include "core/texts.h"
#include "engine/ui/prepared_tween.h"
#include "hud/rules/summary_result.h"
#include "player/analytics.h"
#include "player/player_data_manager.h"
#include "player/sound_manager.h"

namespace hn {

void CrashFailScreen::ShowCrashFailScreen() {
  if (_crashFailActive || _tally._ended) return;
  HNAnalytics::Log("level_crash_fail", {{"level_id", _level.address.levelId}});
  // Set before the delay, so that a second crash within the half second neither logs nor schedules
  // again.
  _crashFailActive = true;
  _host.CallLater("CrashFailSummary", 0.5f, [this] { CrashFailSummary(); });
}

void CrashFailScreen::CrashFailSummary() {
  Sound().PlaySelectedSound("level_failed");
  _views._cameraControlLocked = true;
  _controls.ZeroButtonSliders();
  _status.SetHudVisible(false);
  _forksCamera.DisableForksCamera();

  const int cash = Player().wallet.playerCash;
  _clearCrashesPrice = GetClearCrashesPrice(_level.kind, _level.address.resourcesLevel);
  view._clearCrashesCashPriceLabel->SetText(NumberText(_clearCrashesPrice));
  view._crashFailedCashCurrentCount->SetText(NumberText(cash));
  view._ClearCrashesUsingCashButton->ChangeState(cash >= _clearCrashesPrice);
  view._crashFailScreen->SetActive(true);
  RestartTweens("TweenSummaryButtonsIn_CrashPosition");
}

void CrashFailScreen::ClearCrashesFromFail_UsingCash() {
  // Compares with the price that the summary stored, and cash equal to it is enough.
  if (Player().wallet.playerCash < _clearCrashesPrice) return;
  Player().wallet.SubstractCash(_clearCrashesPrice);
  Player().save.SaveUserData();
  ClearCrashesAndResumeFromFail();
}

void CrashFailScreen::ClearCrashesAndResumeFromFail() {
  _tally._currentCrashesCount = 0;  // Only the HUD forgets: the crash still costs score.
  _status.ShowCrashCount(0);
  HideCrashFailScreen();
}

void CrashFailScreen::HideCrashFailScreen() {
  Dismiss();
  _views._cameraControlLocked = false;
  _controls.ZeroButtonSliders();
  _status.SetHudVisible(true);
  _forksCamera.RestoreForksCamera();
  Sound().PlaySelectedSound("purchase");
}

void CrashFailScreen::Dismiss() {
  // Without this, a level that ends within the half second would still get the summary on top.
  _host.CancelCall("CrashFailSummary");
  _crashFailActive = false;
  view._crashFailScreen->SetActive(false);
}

}  // namespace hn
