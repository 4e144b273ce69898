#include "hud/summary/result_record.h"

#include "core/rounding.h"
#include "levels/rodeo/rodeo_level_manager.h"
#include "player/campaign.h"
#include "player/missions/mission_manager.h"
#include "player/player_data_manager.h"

namespace hn {
namespace {

constexpr int kModeSlot = 2;
constexpr int kWarehouseSlot = 3;

/// The kind of level that a daily mission of its mode counts. Every level summed up as a career level that is neither
/// seasonal nor random delivery counts as one, the sandbox among them.
std::optional<MissionMode> MissionModeOf(const ActiveLevel& level, SummaryMode mode) {
  switch (mode) {
    case SummaryMode::Rodeo: return kMissionRodeo;
    case SummaryMode::Training: return kMissionTraining;
    case SummaryMode::Career:
      if (level.Is(LevelKind::Random)) return kMissionRandomDelivery;
      if (!level.IsSeasonal()) return kMissionCareer;
      break;
    case SummaryMode::Tutorial:
    case SummaryMode::Survival: break;
  }
  return std::nullopt;
}

void CountCareerLevel(const ActiveLevel& level) {
  MissionManager& missions = Missions();
  const MissionTask& task = missions.currentDailyMissionsDataTable[kWarehouseSlot];
  // The warehouse that the mission asks for, counted from 0.
  const int currentDailyMission_4_Value_2 = task.value2;
  const std::optional<int> index = CampaignIndex(level.address.levelId);
  if (currentDailyMission_4_Value_2 == (index ? Campaign()[*index].SceneId - 1 : 0)) {
    missions.Advance(MISSION_WAREHOUSE_LEVELS, 1);
  }
  if (task.id == MISSION_HARD_LEVEL && level._currentDifficulty == Difficulty::Hard) {
    missions.CompleteDailyMission(kWarehouseSlot);
  }
}

}  // namespace

void RecordProgress(SummaryMode mode, const SummaryResult& result) {
  LevelProgress& progress = Player().progress;
  if (IsScored(mode)) progress.ChangeLevelProgress(result.levelId, result.starsEarnedFinal);
  if (mode == SummaryMode::Tutorial) progress.ChangeLevelProgress(0, 1);
  if (mode == SummaryMode::Training && !result.levelFailed) {
    progress.ChangeLevelProgress(result.levelId, 2);
    progress.ChangeLevelProgress(result.levelId + 1, 1);
  }
}

void AddExperienceCashAndLetters(float xp, float cash, float letters) {
  Wallet& wallet = Player().wallet;
  wallet.AddExperience(FloorToInt(xp));
  wallet.AddCash(FloorToInt(cash));
  wallet.AddLetters(FloorToInt(letters));
}

void CheckForCompletedMissions(const ActiveLevel& level, SummaryMode mode, const SummaryResult& result, int cash) {
  MissionManager& missions = Missions();
  // The kind of level that the mode's mission counts, a `MissionMode`.
  const int currentDailyMission_3_Value_2 = missions.currentDailyMissionsDataTable[kModeSlot].value2;
  if (MissionModeOf(level, mode) == currentDailyMission_3_Value_2) {
    missions.ChangeDailyMissionStatus(kModeSlot, 1);
  }
  if (mode == SummaryMode::Career) CountCareerLevel(level);

  const int pallets = level._rlm && level._rlm->_isBowling ? 0 : result.palletsDelivered;  // Pins are no pallets.
  const int letters = FloorToInt(result.letters);
  missions.Advance(MISSION_PALLETS, pallets);
  missions.Advance(MISSION_WEEKLY_PALLETS, pallets);
  missions.Advance(MISSION_CASH, cash);
  missions.Advance(MISSION_WEEKLY_CASH, cash);
  missions.Advance(MISSION_EXPERIENCE, FloorToInt(result.xp * kShownXpPerUnit));
  missions.Advance(MISSION_LETTERS, letters);
  missions.Advance(MISSION_WEEKLY_LETTERS, letters);
}

}  // namespace hn
