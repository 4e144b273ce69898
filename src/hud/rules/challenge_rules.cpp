/*
 * Decides which challenges a run completes, and which of the six slots are done or locked for a
 * level's stored progress. Both sides meet in the progress columns: KindOfColumn tells what a
 * column means in a season, and the slot table tells which value in it marks a slot as done.
 * Nothing is stored here; the results depend only on the arguments and the tables.
 */
#include "hud/rules/challenge_rules.h"

#include <algorithm>

#include "player/level_progress.h"

namespace hn {
namespace {

constexpr int _cashReward_EasyChallenge = 300;
constexpr int _cashReward_NormalChallenge1 = 1000;
constexpr int _cashReward_NormalChallenge2 = 500;
constexpr int _cashReward_NormalChallenge3 = 800;
constexpr int _cashReward_HardChallenge1 = 1500;
constexpr int _cashReward_HardChallenge2 = 1000;

// Rows must stay in the order of ChallengeSlot, as RuleOf uses the slot's value as the index. Two
// slots can share a column: a 1 in column 1 marks the easy time limit as met, a 2 the hard one as
// well.
constexpr std::array<ChallengeSlotRule, kChallengeSlots.size()> kSlotRules = {{
    {0, 1, _cashReward_EasyChallenge, Difficulty::Easy},
    {1, 1, _cashReward_NormalChallenge1, Difficulty::Normal},
    {3, 1, _cashReward_NormalChallenge2, Difficulty::Normal},
    {0, 2, _cashReward_NormalChallenge3, Difficulty::Normal},
    {1, 2, _cashReward_HardChallenge1, Difficulty::Hard},
    {2, 1, _cashReward_HardChallenge2, Difficulty::Hard},
}};

// The clock shows whole seconds, so a limit of 01:00 is kept for as long as the clock reads 01:00.
constexpr float kGraceSeconds = 1;

}  // namespace

const ChallengeSlotRule& RuleOf(ChallengeSlot slot) { return kSlotRules[static_cast<int>(slot)]; }

bool CheckIfChallengeCompleted(ChallengeKind kind, bool hard, const ChallengeRun& run) {
  // Zen passes this test too, as only Easy is ruled out.
  const bool aboveEasy = run.difficulty != Difficulty::Easy;
  const bool onHard = run.difficulty == Difficulty::Hard;
  switch (kind) {
    case ChallengeKind::CollectFork:
    case ChallengeKind::CollectForkWinter:
      if (!hard) return run.forkCollected;
      return run.forkCollected && aboveEasy && run.allLettersCollectTime <= run.limits.lettersInTime + kGraceSeconds;
    case ChallengeKind::FinishInTime:
      // With a limit of 60, a run of 60.9 seconds still passes and one of 61 does not.
      if (!hard) return aboveEasy && run.time < run.limits.easyTime + kGraceSeconds;
      return onHard && run.time < run.limits.hardTime + kGraceSeconds;
    case ChallengeKind::NoCrashes: return onHard && run.crashes == 0;
    case ChallengeKind::FindPoster: return aboveEasy && run.postersFound == 1;
    case ChallengeKind::Snowball:
    case ChallengeKind::CrackNutcrackers: break;
  }
  return false;
}

ChallengeKind KindOfColumn(int column, Season season) {
  using enum ChallengeKind;
  // Winter replaces the first three columns; column 3 falls through to the stored kinds below.
  if (season == Season::Winter && column < 3) return std::array{CollectForkWinter, Snowball, CrackNutcrackers}[column];
  if (season == Season::Haloween && column == 2) return CrackNutcrackers;
  constexpr std::array kStored = {LevelProgress::_level_challegne_1, LevelProgress::_level_challegne_2,
                                  LevelProgress::_level_challegne_3, LevelProgress::_level_challegne_4};
  // The cast relies on the LevelProgress numbers matching the values of ChallengeKind. A column
  // past 3 makes `at` throw.
  return static_cast<ChallengeKind>(kStored.at(column));
}

bool IsSlotDone(ChallengeSlot slot, const ChallengeProgress& progress) {
  const ChallengeSlotRule& rule = RuleOf(slot);
  // A higher value includes the lower one, so a 2 in the time column completes both time slots.
  return progress[rule.column] >= rule.doneAt;
}

bool IsGroupLocked(Difficulty needs, Difficulty difficulty) {
  if (difficulty == Difficulty::Easy) return needs != Difficulty::Easy;
  // Zen and Hard end here with false, so they lock no group.
  return difficulty == Difficulty::Normal && needs == Difficulty::Hard;
}

bool IsSlotLocked(ChallengeSlot slot, const ChallengeProgress& progress, Difficulty difficulty) {
  // Progress outranks difficulty: a hard slot won earlier stays open when the level is played on
  // Easy.
  return IsGroupLocked(RuleOf(slot).needs, difficulty) && !IsSlotDone(slot, progress);
}

// Progress {1, 2, 0, 1} gives 4: letters, both time slots and the poster are done, while letters
// in time needs a 2 in column 0 and no crashes a 1 in column 2.
int CountDoneSlots(const ChallengeProgress& progress) {
  return static_cast<int>(
      std::ranges::count_if(kChallengeSlots, [&](ChallengeSlot slot) { return IsSlotDone(slot, progress); }));
}

}  // namespace hn
