/*
 * Completes challenges as the run reports letters, posters, nutcrackers and snowball sizes, and
 * judges others at the end of the level. `Complete` asks the stored progress whether a slot is
 * done, pays if it is not, and then records it. What was found in this run is kept here, while
 * clock, crash count and letters are read through references, whose objects must outlive this one.
 */
#include "hud/challenges/challenges.h"

#include "engine/ui/localization.h"
#include "hud/challenges/challenge_list.h"
#include "levels/delivery/level_manager.h"
#include "player/player_data_manager.h"

namespace hn {
namespace {

constexpr int kNutcrackersToCrack = 2;
constexpr float kSmallSnowball = 3;
constexpr float kBigSnowball = 6;

}  // namespace

bool Challenges::IsDone(ChallengeSlot slot) const { return IsSlotDone(slot, StoredChallenges(_level)); }

bool Challenges::Holds(ChallengeSlot slot) const {
  const ChallengeSlotRule& rule = RuleOf(slot);
  // A mark above 1 selects the further step of a column. The clock is read now, so the answer
  // holds for this moment only.
  return CheckIfChallengeCompleted(KindOfColumn(rule.column, _level._season), rule.doneAt > 1,
                                   {.difficulty = _level._currentDifficulty,
                                    .limits = _level.Limits(),
                                    .time = _clock.timer,
                                    .crashes = _tally._totalCrashesCount,
                                    .forkCollected = _forkCollected,
                                    .allLettersCollectTime = _allLettersCollectTime,
                                    .postersFound = _postersFound});
}

void Challenges::Record(ChallengeSlot slot) const {
  // Indexed by a slot's column, so the order must follow the columns 0 to 3.
  constexpr std::array kRaise = {&LevelProgress::UnlockChallenge1, &LevelProgress::UnlockChallenge2,
                                 &LevelProgress::UnlockChallenge3, &LevelProgress::UnlockChallenge4};
  (Player().progress.*kRaise[RuleOf(slot).column])(_level.address.levelId, RuleOf(slot).doneAt);
}

void Challenges::Pay(ChallengeSlot slot) {
  Player().wallet.AddCash(RuleOf(slot).cash);
  _cashEarnedForChallenges += RuleOf(slot).cash;
  _notices.ShowChallengeCompletedPopup(SlotText(slot, _level, TimeOrder::AsTheLanguageReads),
                                       Localize("CompletedLabel"));
}

void Challenges::Complete(ChallengeSlot slot) {
  // The question must come before the recording, which changes the progress it reads; the other
  // way round nothing would be paid.
  if (!IsDone(slot)) Pay(slot);
  Record(slot);
}

void Challenges::CollectLetters(std::string_view letter) {
  // The end is tested first, so that a late letter is not even marked as collected. A repeated
  // letter stops here too, and what follows runs only for the letter that finishes the word.
  if (_tally._ended || !_letters.Collect(letter) || !_letters.AllCollected()) return;
  _forkCollected = true;
  _allLettersCollectTime = _clock.timer;

  const bool tutorial = _level.Is(LevelKind::Tutorial);
  const bool training = _level.Is(LevelKind::ForkTraining);
  if (tutorial) Player().achievements.UnlockAchievement(kAchievementTutorialLetters);
  if (training) _level._lm->ShowFinishLocation();
  if ((tutorial || training) && !IsDone(ChallengeSlot::Letters)) {
    _notices.ShowChallengeCompletedPopup(Localize(_level._collectForkString), Localize("CompletedLabel"));
    Record(ChallengeSlot::Letters);  // A lesson does not pay for it.
  }

  // In a lesson the slot is already recorded by now, so this pays nothing.
  Complete(ChallengeSlot::Letters);
  if (Holds(ChallengeSlot::LettersInTime)) Complete(ChallengeSlot::LettersInTime);
}

void Challenges::CompletePostersChallenge() {
  if (_tally._ended) return;
  if (_level.IsSeasonal()) {
    Pay(ChallengeSlot::Poster);
    return Record(ChallengeSlot::Poster);
  }
  const std::optional<int> _unlockedPosterId = _posterPanel.ShowPoster();
  // The panel has opened by now, so a repeat find still shows a poster but unlocks and pays
  // nothing.
  if (IsDone(ChallengeSlot::Poster)) return;
  _postersFound = 1;
  if (_unlockedPosterId) Player().items.ChangeUnlockData(*_unlockedPosterId, kItemUnlocked);
  Complete(ChallengeSlot::Poster);
}

void Challenges::CompleteNutcrackersChallenge() {
  // The count moves only in seasonal levels, and the equality lets the second nutcracker alone
  // complete the slot.
  if (_level.IsSeasonal() && ++_nutcrackersCracked == kNutcrackersToCrack) Complete(ChallengeSlot::NoCrashes);
}

void Challenges::SetSnowballSize(float size) {
  if (_tally._ended) return;
  // Strictly above: size 3 completes nothing, 3.1 the first slot and 6.1 both.
  if (size > kSmallSnowball) Complete(ChallengeSlot::EasyTime);
  if (size > kBigSnowball) Complete(ChallengeSlot::HardTime);
}

void Challenges::UpdateChallenges() {
  // Letters and posters are left out, since they complete at the moment they are found.
  for (const ChallengeSlot slot : {ChallengeSlot::EasyTime, ChallengeSlot::HardTime, ChallengeSlot::NoCrashes}) {
    if (Holds(slot)) Complete(slot);
  }
  if (Holds(ChallengeSlot::Poster)) Player().items._newPoster = true;
}

}  // namespace hn
