#pragma once

#include <array>

#include "hud/rules/level_kind.h"

namespace hn {

enum class ChallengeKind {
  CollectFork,
  FinishInTime,
  NoCrashes,
  FindPoster,
  Snowball,
  CrackNutcrackers,
  CollectForkWinter
};

/// The six challenges of a career or seasonal level, in the order of every list that shows them.
enum class ChallengeSlot { Letters, EasyTime, Poster, LettersInTime, HardTime, NoCrashes };

inline constexpr std::array kChallengeSlots = {ChallengeSlot::Letters,  ChallengeSlot::EasyTime,
                                               ChallengeSlot::Poster,   ChallengeSlot::LettersInTime,
                                               ChallengeSlot::HardTime, ChallengeSlot::NoCrashes};

/// A level's four stored progress values: letters, time, no crashes, poster.
using ChallengeProgress = std::array<int, 4>;

/// Where a slot is stored and what it asks for.
struct ChallengeSlotRule {
  int column;        ///< Index into ChallengeProgress.
  int doneAt;        ///< The slot is done from this value on.
  int cash;          ///< Paid the first time.
  Difficulty needs;  ///< The gentlest difficulty that lists the slot as open.
};

const ChallengeSlotRule& RuleOf(ChallengeSlot slot);

/// A level's time limits in seconds, extra time included.
struct ChallengeLimits {
  float lettersInTime = 0;
  float easyTime = 0;
  float hardTime = 0;
};

/// What the player has achieved in this run of the level.
struct ChallengeRun {
  Difficulty difficulty = Difficulty::Normal;
  ChallengeLimits limits;
  float time = 0;
  int crashes = 0;
  bool forkCollected = false;
  float allLettersCollectTime = 0;
  int postersFound = 0;
};

/// The snowball and the nutcrackers are never completed here: the level reports them as they happen.
bool CheckIfChallengeCompleted(ChallengeKind kind, bool hard, const ChallengeRun& run);

/// What a progress column means in a level of this season.
ChallengeKind KindOfColumn(int column, Season season);

bool IsSlotDone(ChallengeSlot slot, const ChallengeProgress& progress);
/// A slot that is done is never locked.
bool IsSlotLocked(ChallengeSlot slot, const ChallengeProgress& progress, Difficulty difficulty);
/// Whether `difficulty` is too gentle for the slots that need `needs`. Zen locks nothing.
bool IsGroupLocked(Difficulty needs, Difficulty difficulty);
int CountDoneSlots(const ChallengeProgress& progress);

}  // namespace hn
