/*
 * Fills the rows of a challenge list from the level and the player's stored progress. Showing the
 * list first locks and greys rows, then writes text, colour and icon into the others, so both
 * passes must agree on what is locked. They do so by sharing one reading of the progress. Rows are
 * indexed by slot number, so `rows` must follow the order of the slots.
 */
#include "hud/challenges/challenge_list.h"

#include "engine/ui/localization.h"
#include "hud/hud_helpers.h"
#include "player/player_data_manager.h"

namespace hn {
namespace {

std::string TaskOf(ChallengeSlot slot, const ActiveLevel& level, TimeOrder order) {
  // The season can give a column another task, such as snowballs or nutcrackers, so the text
  // depends on the kind as well as on the slot.
  const ChallengeKind kind = KindOfColumn(RuleOf(slot).column, level._season);
  const bool snowball = kind == ChallengeKind::Snowball;
  const ChallengeLimits limits = level.Limits();
  switch (slot) {
    case ChallengeSlot::Letters: return Localize(level._collectForkString);
    case ChallengeSlot::LettersInTime:
      return WithinTime(Localize(level._forkInTimeString), limits.lettersInTime, order);
    case ChallengeSlot::EasyTime:
      // The snowball tasks have fixed texts, so the level's time limits play no part in them.
      if (snowball) return Localize("Challenge_Snowball_3m_Winter");
      return WithinTime(Localize("Challenge_FinishInTime"), limits.easyTime, order);
    case ChallengeSlot::HardTime:
      if (snowball) return Localize("Challenge_Snowball_6m_Winter");
      return WithinTime(Localize("Challenge_FinishInTime"), limits.hardTime, order);
    case ChallengeSlot::Poster: return Localize(level._posterString);
    case ChallengeSlot::NoCrashes: break;
  }
  return Localize(kind == ChallengeKind::CrackNutcrackers ? level._crack2String : "Challenge_FinishWithNoCrashes");
}

}  // namespace

ChallengeProgress StoredChallenges(const ActiveLevel& level) {
  const LevelProgress& progress = Player().progress;
  const int id = level.address.levelId;
  // Four stored values cover six slots, so some slots share a value and differ in the mark it must
  // reach.
  return {progress.GetChallenge_1_Progress(id), progress.GetChallenge_2_Progress(id),
          progress.GetChallenge_3_Progress(id), progress.GetChallenge_4_Progress(id)};
}

std::string SlotText(ChallengeSlot slot, const ActiveLevel& level, TimeOrder order) {
  return fmt::format("{} [${}]", TaskOf(slot, level, order), RuleOf(slot).cash);
}

void ChallengeList::Show(const ActiveLevel& level, TimeOrder order) const {
  const ChallengeProgress progress = StoredChallenges(level);
  SetChallengesToDifficulty(level, progress);
  for (const ChallengeSlot slot : kChallengeSlots) {
    // Locked rows were filled by the call above; going on here would write the task over the
    // locked label.
    if (IsSlotLocked(slot, progress, level._currentDifficulty)) continue;
    const Row& row = rows[static_cast<int>(slot)];
    const bool done = IsSlotDone(slot, progress);
    const std::string text = SlotText(slot, level, order);
    row.name->SetText(done ? StruckThrough(text) : text);
    row.name->color = done ? _challengesCompleted : _challengesNotCompleted;
    row.icon->picture = done ? doneSprite : seasonalIcons[static_cast<int>(level._season)];
    if (done) row.icon->color = doneIconColor;
  }
  count->SetText(fmt::format("{}/6", CountDoneSlots(progress)));
}

void ChallengeList::SetChallengesToDifficulty(const ActiveLevel& level, const ChallengeProgress& progress) const {
  for (const ChallengeSlot slot : kChallengeSlots) {
    const Row& row = rows[static_cast<int>(slot)];
    // The tag depends on the difficulty alone, so it can turn grey on a row that is not locked.
    if (IsGroupLocked(RuleOf(slot).needs, level._currentDifficulty)) row.tag->color = _challengesCompleted;
    if (!IsSlotLocked(slot, progress, level._currentDifficulty)) continue;
    row.name->SetText(Localize("LockedLabel"));
    row.name->color = _challengesCompleted;
    row.icon->picture = _lockedChallengeSprite;
    row.icon->color = _challengesCompleted;
  }
}

}  // namespace hn
