/*
 * Turns a level's outcome into the summary that the player sees. `Show` fills the page and the
 * buttons that fit the outcome, then starts one routine that waits for a clear screen, reveals the
 * summary, plays the score card, opens the loot box if one is due and brings in the buttons last.
 * The routine polls the loot box and goes on only when it is closed. Meanwhile `Update` keeps the
 * ad buttons current, and the challenges can slide in as a second page.
 */
#include "hud/summary/summary_screen.h"

#include "core/texts.h"
#include "engine/ui/localization.h"
#include "hud/hud_helpers.h"
#include "levels/rodeo/rodeo_level_manager.h"
#include "player/player_data_manager.h"
#include "player/sound_manager.h"

namespace hn {
namespace {

// Where `summaryMovable` rests with the challenges in view. The first page has it at zero.
constexpr Vec3 kSecondPage{-2500, 0, 0};
constexpr float kPageSeconds = 0.25f;
constexpr float kBeatSeconds = 0.25f;

std::string ExperienceText(const SummaryResult& result) { return "+ " + NumberText(result.xp * kShownXpPerUnit); }

/// Lessons and a failed rodeo bring their buttons up close under the page; every other summary keeps them at the foot
/// of the screen.
const char* ButtonsTweenOf(const LevelOutcome& outcome) {
  const bool shortPage = !IsScored(outcome.mode) || (outcome.mode == SummaryMode::Rodeo && outcome.failed);
  return shortPage ? "TweenSummaryButtonsIn_UpperPosition" : "TweenSummaryButtonsIn";
}

void SetRemoveCrashesButtonState(WatchRewardedAdButton* button, bool interactable) {
  if (button) button->ChangeState(interactable);
}

}  // namespace

// `_cashEligibleForDouble` must be set in the cash part before this call: the doubling offer is
// judged during preparation, and `Update` only refreshes its button's ad state.
void SummaryScreen::Show(const LevelOutcome& outcome, const SummaryResult& result, bool hasNextLevel) {
  PrepareSummaryBeforeShowing(outcome, result);
  PrepareButtons(outcome, hasNextLevel);
  // A sequence left over from an earlier call would go on to play its own score and loot box
  // alongside the new one.
  _sequence.Stop();
  _sequence = _host.StartRoutine(PlaySummaryVisualSequence(outcome, result));
}

// Exactly one of three screens is switched on: training for unscored modes, otherwise the main
// screen or the fail screen. A scored level that failed still has its main page filled in.
void SummaryScreen::PrepareSummaryBeforeShowing(const LevelOutcome& outcome, const SummaryResult& result) {
  const bool scored = IsScored(outcome.mode);
  view._levelSummaryScreenTraining.root->SetActive(!scored);
  view._levelSummaryScreen->SetActive(scored && !outcome.failed);
  view._failScreen->SetActive(scored && outcome.failed);
  view.failReason->SetKey(outcome.mode == SummaryMode::Rodeo ? "Hud_FailedRodeo" : "Hud_FailedSurvival");
  scored ? PrepareMainPage(outcome, result) : PrepareTrainingPage(outcome, result);

  const bool listsChallenges = _level.Is(LevelKind::Career) && !_level.IsZen();
  view.summaryChallengesScreen->SetActive(listsChallenges);
  if (listsChallenges) view.challenges.Show(_level, TimeOrder::AfterTask);
  // Without this, a summary last left on the challenges would open there, and `TurnPage` would
  // refuse to turn.
  view.summaryMovable->SetLocalPosition(Vec3(0));
  _cash.UpdateDoubleCashButtonState(outcome.mode, result);
}

void SummaryScreen::PrepareMainPage(const LevelOutcome& outcome, const SummaryResult& result) const {
  score.Prepare(outcome);
  view.levelName->SetText(_level.LevelName());
  view.summaryExperienceGained->SetText(ExperienceText(result));
  view.summaryLettersEarned->SetText("+ " + NumberText(result.letters));
  view.lettersReward->SetActive(result.letters > 0);
  // Goes by the stored progress, not by the stars of this run.
  view._lootPalletSummary->SetActive(_level.StoredProgress() == 3);
  // Survival shows no time, nor does an outcome with a time below 1. The label is then emptied, so
  // no earlier time stays in it.
  const bool timed = outcome.mode != SummaryMode::Survival && outcome.time >= 1;
  view.time->SetText(timed ? Localize("UI_Time") + ": " + ClockText(outcome.time) : "");
}

void SummaryScreen::PrepareTrainingPage(const LevelOutcome& outcome, const SummaryResult& result) const {
  const TrainingPage& page = view._levelSummaryScreenTraining;
  page.title->SetKey(outcome.failed ? "TrainingFailedLabel" : "Tutorial_new_complete_title");
  page.passed->SetActive(!outcome.failed);
  page.failed->SetActive(outcome.failed);
  page.experience->SetText(ExperienceText(result));
  // The tutorial has a fixed text. Leaving here keeps the level's objective from replacing it.
  if (outcome.mode == SummaryMode::Tutorial) return page.objective->SetKey("Tutorial_new_complete_body");
  page.objective->SetText(outcome.failed ? _level.Objective() : StruckThrough(_level.Objective()));
}

void SummaryScreen::PrepareButtons(const LevelOutcome& outcome, bool hasNextLevel) const {
  const Buttons& buttons = view.buttons;
  // They wait for the sequence, so that no key can skip the loot box.
  SetActiveSafe({buttons._summaryButtonsGrid, buttons.back}, false);
  // With a next level the choice is between `restart` and `next`; without one, `retry` stands in
  // for both. The tutorial has neither main menu nor restart, which leaves it just `next` or
  // `retry`.
  buttons.mainMenu->SetActive(outcome.mode != SummaryMode::Tutorial);
  buttons.restart->SetActive(outcome.mode != SummaryMode::Tutorial && hasNextLevel);
  buttons.retry->SetActive(!hasNextLevel);
  buttons.next->SetActive(hasNextLevel);
  buttons.leaderboard->SetActive(outcome.mode == SummaryMode::Rodeo && !outcome.failed);

  const bool clearable =
      outcome.mode == SummaryMode::Survival || (outcome.mode == SummaryMode::Career && !_level.IsZen());
  buttons._clearCrashesAdButton->Owner().SetActive(clearable && !outcome.failed && outcome.crashes > 0);
}

Routine SummaryScreen::PlaySummaryVisualSequence(LevelOutcome outcome, SummaryResult result) {
  // An ad, or a loot pallet picked up at the last moment, may still cover the screen.
  view._levelSummaryScreenRoot->SetActive(false);
  while (_lootBox.IsOpen() || Player().ads.IsRewardedShowing()) co_await NextFrame();
  view._levelSummaryScreenRoot->SetActive(true);
  Sound().PlaySelectedSound(outcome.failed ? "level_failed" : "level_complete");
  RestartTweens("TweenSummaryIn");
  co_await NextFrame();
  co_await Seconds(kBeatSeconds);

  const bool scored = IsScored(outcome.mode) && !outcome.failed;
  // A failed or unscored level skips both the card and the loot box and goes on to its buttons.
  if (scored) co_await score.Play(outcome, result);
  // This run's stars play no part here: with a stored progress of 3 and the box unclaimed, a run
  // of two stars still brings the box. A random delivery instead needs three stars in this very
  // run, and earlier claims do not matter to it.
  const bool firstFullMarks = _level.StoredProgress() == 3 && !result.boxAlreadyClaimed;
  const bool ShouldShowBox = firstFullMarks || (_level.Is(LevelKind::Random) && result.starsEarnedFinal == 3);
  if (scored && ShouldShowBox) {
    co_await Seconds(kBeatSeconds);
    _lootBox.ShowBoxCollectPanel();
    while (_lootBox.IsOpen()) co_await NextFrame();
  }

  view.buttons._summaryButtonsGrid->SetActive(true);
  RestartTweens(ButtonsTweenOf(outcome));
}

void SummaryScreen::Update() const {
  if (!view._levelSummaryScreenRoot->IsActive()) return;
  const bool ready = Player().ads.IsRewardedReady();
  _cash.view._summaryDoubleCashButton->ChangeState(ready);
  SetRemoveCrashesButtonState(view.buttons._clearCrashesAdButton, ready);
}

// The position is the only record of which page is up, so a page that is still sliding in does not
// count as the second yet.
bool SummaryScreen::IsOnSecondPage() const {
  return Approximately(view.summaryMovable->LocalPosition().x, kSecondPage.x);
}

bool SummaryScreen::TurnPage() {
  if (!view.summaryChallengesScreen->IsActive() || IsOnSecondPage()) return false;
  SlideTo(*view.summaryMovable, kSecondPage, kPageSeconds);
  view.buttons.back->SetActive(true);
  return true;
}

void SummaryScreen::GoBackOnSummary() {
  // Also keeps the call harmless on a summary without challenges, which never leaves the first
  // page.
  if (!IsOnSecondPage()) return;
  SlideTo(*view.summaryMovable, Vec3(0), kPageSeconds);
  view.buttons.back->SetActive(false);
}

// Only for a rodeo level, since it reads `_rlm`. The leaderboard button is switched on in no other
// mode.
void SummaryScreen::ShowRodeoLeaderboard() const {
  Sound().PlayClick();
  Player().achievements.ShowLeaderboard(RodeoBoard(_level._rlm->_leadeboardID));
}

}  // namespace hn
