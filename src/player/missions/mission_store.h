/*
 * Declares how missions are read from and written to the preferences; writers must save the
 * preferences themselves.
 */
#pragma once

#include <array>

#include "player/missions/mission_rules.h"

// The missions' keys in the preferences.
namespace hn::mission_store {

inline constexpr const char* kDailyResetTime = "DailyMissionResetTime";
inline constexpr const char* kWeeklyResetTime = "WeeklyMissionResetTime";

using Statuses = std::array<int, kMissionIdCount>;

// The slot runs from 0 to 4; others throw.
MissionTask ReadDaily(int slot);
void WriteDaily(int slot, const MissionTask& task);

MissionTask ReadWeekly();
void WriteWeekly(const MissionTask& task);

Statuses ReadStatuses();
void WriteStatuses(const Statuses& statuses);

}  // namespace hn::mission_store
