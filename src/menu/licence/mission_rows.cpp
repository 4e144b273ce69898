/*
 * Turns a mission's task, status and progress into the icon, text, count and bar share that its
 * row displays. DescribeMission combines the helpers, which choose by the task's id and read its
 * two values differently from one kind of mission to another.
 */
#include "menu/licence/mission_rows.h"

#include <fmt/format.h>

#include "core/texts.h"
#include "engine/ui/localization.h"
#include "player/campaign.h"

namespace hn {
namespace {

MissionIcon IconOf(int mission) {
  switch (mission) {
    case MISSION_PALLETS:
    case MISSION_WEEKLY_PALLETS: return MissionIcon::Pallets;
    case MISSION_CASH:
    case MISSION_WEEKLY_CASH: return MissionIcon::Cash;
    case MISSION_LETTERS:
    case MISSION_WEEKLY_LETTERS: return MissionIcon::Letters;
    case MISSION_EXPERIENCE: return MissionIcon::Experience;
    case MISSION_CRASHES: return MissionIcon::Crashes;
    case MISSION_ALL_DAILY: return MissionIcon::AllDaily;
    default: return MissionIcon::Levels;
  }
}

int TargetOf(const MissionTask& task) {
  // The all-daily mission takes one of the slots itself, so its target is the number of the
  // others.
  if (task.id == MISSION_ALL_DAILY) return kDailySlotCount - 1;
  return task.id == MISSION_HARD_LEVEL ? task.value2 : task.value1;
}

/// The mode or the warehouse that the mission names, if it names one.
std::string PlaceOf(const MissionTask& task) {
  // Indexed by value2, so the order matters.
  constexpr std::array kModes{"CareerLabel", "TrainingLabel", "ForkliftRodeoGameMode", "RandomDeliveryMode"};
  if (task.value2 < 0) return "";
  if (task.id == MISSION_LEVELS_IN_MODE && task.value2 < std::ssize(kModes)) return Localize(kModes[task.value2]);
  if (task.id == MISSION_WAREHOUSE_LEVELS && task.value2 < kWarehouseCount) {
    // value2 counts from 0 and the text keys from 1: 0 gives "Warehouse1Label".
    return Localize(fmt::format("Warehouse{}Label", task.value2 + 1));
  }
  return "";
}

std::string TextOf(const MissionTask& task) {
  const bool known = task.id <= MISSION_CRASHES || (task.id >= MISSION_ALL_DAILY && task.id <= MISSION_WEEKLY_LETTERS);
  if (!known) return "";
  const std::string amount = (IconOf(task.id) == MissionIcon::Cash ? "$" : "") + NumberText(task.value1);
  return Localize(fmt::format("Mission_{}_name", task.id), amount, PlaceOf(task));
}

}  // namespace

MissionRow DescribeMission(const MissionTask& task, int status, int done) {
  // At least 1, since the progress is divided by it.
  const int target = std::max(1, TargetOf(task));
  // A completed mission shows its target whatever was counted: 17 done of 15 reads "15/15" with a
  // full bar.
  const int shown = status == kMissionCompleted ? target : done;
  return {IconOf(task.id), TextOf(task), NumberText(shown) + "/" + NumberText(target),
          static_cast<float>(shown) / static_cast<float>(target)};
}

}  // namespace hn
