/*
 * Brings the licence panel and the amount labels into line with the player's wallet. The start of
 * a count is read back from the label's own text, and a routine on the menu's host then rewrites
 * that text step by step towards the wallet's amount. The wallet must therefore be changed before
 * a count is asked for. Cash and letters share one routine and the two tokens another, and both
 * switch the counting sound through the music.
 */
#include "menu/menu_counters.h"

#include <fmt/format.h>

#include "core/texts.h"
#include "menu/rules/count_up.h"
#include "player/missions/mission_manager.h"
#include "player/player_data_manager.h"

namespace hn {
namespace {

constexpr float kStepSeconds = 0.01f;

void ShowStep(Label& label, int from, int to, int step) { label.SetText(CountUpText(from, to, step)); }

}  // namespace

// With 12 done of a span of 50, the plain label reads "12/50", while the other is built from 1200
// and 5000.
void MenuCounters::RefreshExperienceUI() const {
  const LicenceProgress progress = _menu.licence.ProgressOf(Player().wallet.playerExperience);
  view._levelLabel->SetText(std::to_string(progress.level));
  view._licenseLevelNameLabel->SetKey(LicenceNameKey(progress.level));
  view._licenseLevelProgressBar->SetValue(progress.Fraction());
  view._licenseLevelProgressBarLabel->SetText(fmt::format("{}/{}", progress.done, progress.span));
  view._licenseLevelProgressBarLabelFakedIncreased->SetText(
      fmt::format("{} / {}", NumberText(progress.done * 100.0), NumberText(progress.span * 100.0)));
}

void MenuCounters::ShowAmounts() {
  const Wallet& wallet = Player().wallet;
  view._moneyCountLabel->SetText(std::to_string(wallet.playerCash));
  view._lettersCountLabel->SetText(std::to_string(wallet.playerLetters));
  // The token labels are optional here, unlike those of cash and letters.
  if (view._smallTokenCountLabel) view._smallTokenCountLabel->SetText(std::to_string(wallet.SmallTokenCount()));
  if (view._bigTokenCountLabel) view._bigTokenCountLabel->SetText(std::to_string(wallet.BigTokenCount()));
  // The labels already hold the new amounts, so this count starts and ends on the same numbers.
  UpdateExperienceCashAndLetters();
}

void MenuCounters::UpdateExperienceCashAndLetters() {
  // Read before the routine starts, because its steps overwrite the very text that holds the
  // starting amount.
  _cashCurrent = DigitsOf(view._moneyCountLabel->Text());
  _lettersCurrent = DigitsOf(view._lettersCountLabel->Text());
  _menu.host.StartRoutine(UpdateMoneyAndLetters());
}

Routine MenuCounters::UpdateMoneyAndLetters() {
  if (!turboUpdatingMoney) _music.SetCounting(true);
  for (int step = 1; step <= kCountUpSteps; ++step) {
    co_await Seconds(kStepSeconds);
    // The wallet is read anew at each step, so a change during the count moves the target at once.
    ShowStep(*view._moneyCountLabel, _cashCurrent, Player().wallet.playerCash, step);
    ShowStep(*view._lettersCountLabel, _lettersCurrent, Player().wallet.playerLetters, step);
  }
  // The silence lasts for one count: whoever wants the next one silent must set the flag again.
  turboUpdatingMoney = false;
  _music.SetCounting(false);
}

// Spending comes through here with a negative count: three tokens spent arrive as -3, and the
// label counts down.
void MenuCounters::GrantSmallOperatorToken(int count) {
  Missions().AddSmallTokens(count);
  UpdateOperatorTokenCount();
}

void MenuCounters::GrantBigOperatorToken(int count) {
  Missions().AddBigTokens(count);
  UpdateOperatorTokenCount();
}

void MenuCounters::UpdateOperatorTokenCount() {
  _smallTokensCurrent = DigitsOf(view._smallTokenCountLabel->Text());
  _bigTokensCurrent = DigitsOf(view._bigTokenCountLabel->Text());
  _menu.host.StartRoutine(UpdateTokenCount());
}

Routine MenuCounters::UpdateTokenCount() {
  const Wallet& wallet = Player().wallet;
  // With nothing to count, the routine ends before the sound is switched on.
  if (_smallTokensCurrent == wallet.SmallTokenCount() && _bigTokensCurrent == wallet.BigTokenCount()) co_return;
  _music.SetCounting(true);
  for (int step = 1; step <= kCountUpSteps; ++step) {
    co_await Seconds(kStepSeconds);
    ShowStep(*view._smallTokenCountLabel, _smallTokensCurrent, wallet.SmallTokenCount(), step);
    ShowStep(*view._bigTokenCountLabel, _bigTokensCurrent, wallet.BigTokenCount(), step);
  }
  _music.SetCounting(false);
}

}  // namespace hn
