/*
 * Maps mission tasks and statuses to integer preferences, with a table of key names for each slot
 * and one numbered key for each status. Reads and writes share these tables, so the two sides
 * cannot drift apart. Nothing here saves the preferences; the caller does that after its last
 * write.
 */
#include "player/missions/mission_store.h"

#include "engine/scene/application.h"
#include "engine/storage/preferences.h"

namespace hn::mission_store {
namespace {

/// Null for a value that the slot's missions do not have.
struct Keys {
  const char* id;
  const char* value1 = nullptr;
  const char* value2 = nullptr;
};

// Indexed by daily slot. Renaming a key would cut players off from the missions they have stored.
constexpr std::array<Keys, kDailySlotCount> kDailyKeys{{
    {"DailyMission_1", "DailyMission_1_value"},
    {"DailyMission_2", "DailyMission_2_value"},
    {"DailyMission_3", "DailyMission_3_value_1", "DailyMission_3_value_2"},
    {"DailyMission_4", "DailyMission_4_value_1", "DailyMission_4_value_2"},
    {"DailyMission_5"},
}};
constexpr Keys kWeeklyKeys{"WeeklyMission_1", "WeeklyMission_1_value"};

Preferences& Store() { return App().Get<Preferences>(); }

std::string StatusKey(int id) { return "MissionStatusSave_" + std::to_string(id); }

MissionTask Read(const Keys& keys) {
  // A value without a key reads as 0, which matches what the draw gives for it.
  const auto value = [](const char* key) { return key ? Store().GetInt(key) : 0; };
  return {value(keys.id), value(keys.value1), value(keys.value2)};
}

void Write(const Keys& keys, const MissionTask& task) {
  Store().SetInt(keys.id, task.id);
  if (keys.value1) Store().SetInt(keys.value1, task.value1);
  if (keys.value2) Store().SetInt(keys.value2, task.value2);
}

}  // namespace

MissionTask ReadDaily(int slot) { return Read(kDailyKeys.at(slot)); }
void WriteDaily(int slot, const MissionTask& task) { Write(kDailyKeys.at(slot), task); }

MissionTask ReadWeekly() { return Read(kWeeklyKeys); }
void WriteWeekly(const MissionTask& task) { Write(kWeeklyKeys, task); }

// Covers the whole id range, including numbers that no mission uses, so the array index is the
// mission id.
Statuses ReadStatuses() {
  Statuses statuses;
  for (int id = 0; int& status : statuses) status = Store().GetInt(StatusKey(id++));
  return statuses;
}

void WriteStatuses(const Statuses& statuses) {
  for (int id = 0; int status : statuses) Store().SetInt(StatusKey(id++), status);
}

}  // namespace hn::mission_store
