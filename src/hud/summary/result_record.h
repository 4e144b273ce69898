#pragma once

#include "hud/level/active_level.h"
#include "hud/rules/summary_result.h"

// What a level's result changes in the player's data. Nothing here saves.
namespace hn {

void RecordProgress(SummaryMode mode, const SummaryResult& result);

/// Each is rounded down.
void AddExperienceCashAndLetters(float xp, float cash, float letters);

/// `cash` is all that the level paid, challenges included.
void CheckForCompletedMissions(const ActiveLevel& level, SummaryMode mode, const SummaryResult& result, int cash);

}  // namespace hn
