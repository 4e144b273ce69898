/*
 * Works out which level is running and what the player brings to it, for the rest of the HUD to
 * read. Identify comes first, finding the managers and deriving kind, address, season and
 * difficulty from them, the scene name and the player data. CheckForActivePowerUps then needs the
 * level manager, and the forklift if there is to be a magnet. The text getters build on the
 * results of both.
 */
#include "hud/level/active_level.h"

#include "engine/core/text.h"
#include "engine/ui/localization.h"
#include "forklift/customization_component.h"
#include "forklift/forklift_controller.h"
#include "hud/hud_helpers.h"
#include "levels/camera/ui_camera_rotate_drag.h"
#include "levels/delivery/level_manager.h"
#include "levels/rodeo/rodeo_level_manager.h"
#include "levels/survival/survival_manager.h"
#include "player/analytics.h"
#include "player/missions/mission_manager.h"
#include "player/player_data_manager.h"

namespace hn {
namespace {

constexpr int kReachTruck = 4;
constexpr int kLearnerDecal = 31;

// The first flag that is set wins, so the order decides if a level carries several. A level with
// none of them is a career level.
LevelKind KindOf(const LevelManager& level) {
  if (level._thisIsTraining) return LevelKind::CheckpointTraining;
  if (level._thisIsPalletsTraining) return LevelKind::PalletsTraining;
  if (level._thisIsChallengesTrainingFork) return LevelKind::ForkTraining;
  if (level._thisIsChallengesTrainingTime) return LevelKind::TimeTraining;
  if (level._thisIsChallengesTrainingCrashes) return LevelKind::CrashTraining;
  if (level._SandboxMode) return LevelKind::Sandbox;
  if (level._survivalMode) return LevelKind::Survival;
  return level._RandomMode ? LevelKind::Random : LevelKind::Career;
}

const char* RodeoTaskKey(int leaderboard) {
  switch (leaderboard) {
    case 1: return "ForkliftRodeoGameModeTask2";
    case 4: return "ForkliftRodeoGameModeTask3";
    case 8: return "ForkliftRodeoGameModeTaskStacking";
    default: return "ForkliftRodeoGameModeTask1";
  }
}

}  // namespace

void ActiveLevel::Identify() {
  _lm = FindCachedComponent<LevelManager>("LevelManager");
  // Sought on the same object as the level manager, and null when that object has no such
  // component.
  survival = FindCachedComponent<SurvivalManager>("LevelManager");
  _rlm = FindCachedComponent<RodeoLevelManager>("RodeoLevelManager");
  _cameraScript = Scenes().FindComponent<UICameraRotateDrag>();

  const std::string& scene = Scenes().ActiveName();
  // Scene "0" is the tutorial whatever managers it holds. After that a rodeo manager outranks a
  // level manager, and a scene with neither counts as career.
  kind = scene == "0" ? LevelKind::Tutorial : _rlm ? LevelKind::Rodeo : _lm ? KindOf(*_lm) : LevelKind::Career;

  const RunState& run = Player().run;
  address = {run.ResourcesSceneId(), run.ResourcesLevelId(), run.LevelId()};
  if (Is(LevelKind::Tutorial)) address.resourcesScene = "tutorial";
  // The sandbox and the daily delivery are started by their id alone: the rest is left over from an earlier level.
  if (scene == "Sandbox" || scene == "Daily_1") address = {scene, 1, run.LevelId()};

  // Needs the corrected address above, and must itself come before the challenge texts, which take
  // their suffix from the season.
  _season = SeasonOfScene(address.resourcesScene);
  SetChallengeStringsAccordingToSeason();
  // Random levels ignore the player's difficulty setting.
  _currentDifficulty =
      Is(LevelKind::Random) ? Difficulty::Normal : static_cast<Difficulty>(Setting(SETTING_DIFFICULTY));
}

// Call this once per level: the limits below are raised in place, so with 15 extra seconds a limit
// of 60 becomes 75, and a second call would make it 90.
void ActiveLevel::CheckForActivePowerUps() {
  PowerUpTimers& powerUps = Missions().powerUps;
  // Refreshes the timers first, so that the statuses read below are current.
  powerUps.UpdatePowerUpState();
  for (int index = 0; index < kPowerUpCount; ++index) {
    const std::string status = powerUps.GetPowerUpStatus(index);
    // An empty status and "0" both mean inactive. The lambda below compares with the exact
    // spelling "active", so the two must change together.
    _activePowerUps[index] = status.empty() || status == "0" ? "Inactive" : "active";
  }
  const auto active = [this](PowerUpIndex index) { return _activePowerUps[index] == "active"; };

  const OperatorBonuses& perks = Player().run.bonuses;
  bonuses = ComputeBonuses({.doubleCash = active(POWERUP_DOUBLE_CASH),
                            .doubleLetters = active(POWERUP_DOUBLE_LETTERS),
                            .doubleXp = active(POWERUP_DOUBLE_XP),
                            .extraTime = active(POWERUP_EXTRA_TIME),
                            .operatorCash = perks.OperatorBonus_Cash(),
                            .operatorXpPercent = perks.OperatorBonus_Xp(),
                            .timeAdvantaged = perks.TimeAdvantaged(),
                            .overtimeTrained = perks.OvertimeTrained(),
                            .riskTaker = perks.RiskTaker()});

  // The perk or the power-up is enough by itself. Without a forklift the magnet is skipped, but
  // the bonuses and limits still apply.
  if (_fController && (perks.Magnet() || active(POWERUP_MAGNET))) SetActiveSafe(_fController->Magnet, true);
  if (_lm) {
    _lm->_forkCollectTimeHardChallenge += bonuses._extraTime;
    _lm->_finishInTimeEasyChallenge += bonuses._extraTime;
    _lm->_finishInTimeHardChallenge += bonuses._extraTime;
  }
}

// A missing forklift or customization component is logged under its own event name, and the decal
// is then left out.
void ActiveLevel::ShowLearnerDecal() const {
  if (!_fController) return HNAnalytics::Log("tutorial_missing_forklift_controller");
  CustomizationComponent* looks = _fController->_customizationComponent;
  if (!looks) return HNAnalytics::Log("tutorial_missing_customization_component");
  looks->SwitchDecal(kLearnerDecal, false);
}

bool ActiveLevel::DrivesReachTruck() const { return Player().items.GetCurrentForkliftType() == kReachTruck; }

int ActiveLevel::StoredProgress() const { return Player().progress.GetLevelProgress(address.levelId); }

// Reads the limits from the manager on each call, so they include the extra time once the
// power-ups have been applied. Without a manager it returns default limits.
ChallengeLimits ActiveLevel::Limits() const {
  if (!_lm) return {};
  return {_lm->_forkCollectTimeHardChallenge, _lm->_finishInTimeEasyChallenge, _lm->_finishInTimeHardChallenge};
}

void ActiveLevel::SetChallengeStringsAccordingToSeason() {
  constexpr std::array kSuffixes = {"", "_Winter", "_Easter", "_Summer", "_Haloween"};
  // Indexed by the season's numeric value, so the suffixes must keep the order of the enum.
  // Winter, for example, gives "Challenge_CollectFork_Winter".
  const std::string suffix = kSuffixes[static_cast<int>(_season)];
  _collectForkString = "Challenge_CollectFork" + suffix;
  _forkInTimeString = "Challenge_CollectForkInTime" + suffix;
  _posterString = "Challenge_FindPoster" + suffix;
  _crack2String = "Challenge_Crack2" + suffix;
}

std::string ActiveLevel::Objective() const {
  switch (kind) {
    // Relies on Identify, which picks the rodeo kind only when the rodeo manager was found.
    case LevelKind::Rodeo: return Localize(RodeoTaskKey(_rlm->_leadeboardID));
    case LevelKind::CheckpointTraining: return Localize("FollowTheCheckpointsLabel");
    case LevelKind::ForkTraining: return Localize(_collectForkString);
    case LevelKind::TimeTraining:
      return WithinTime(Localize("Challenge_FinishInTime"), Limits().easyTime, TimeOrder::AfterTask);
    case LevelKind::CrashTraining: return Localize("Challenge_FinishWithNoCrashes");
    default: return Localize("DeliverThePalletsLabel");
  }
}

std::string ActiveLevel::WarehouseName() const {
  constexpr std::array kSeasonKeys = {"", "SantasWorkshopLabel", "WarehouseEasterName", "WarehouseSummerName",
                                      "SpookyFarm"};
  // The blank first key is never used here, since Season::None doesn't count as seasonal.
  if (IsSeasonal()) return Localize(kSeasonKeys[static_cast<int>(_season)]);
  // A scene name that is not a number becomes warehouse 0.
  const int warehouse = ParseInt(address.resourcesScene).value_or(0);
  if (warehouse == 9) return Localize("Warehouse_9_name");
  if (warehouse == 10) return Localize("Warehouse_7_name");
  // Warehouses 9 and 10 have returned by now without an unlock check. Any other shows its name
  // only once unlocked, so an unlocked 3 gives "Warehouse3Label" and a locked one gives an empty
  // text.
  return IsWarehouseUnlockedBySceneId(warehouse) ? Localize(fmt::format("Warehouse{}Label", warehouse)) : "";
}

std::string ActiveLevel::LevelName() const {
  return fmt::format("{} [FFCF30]{}", Localize("LevelLabel"), address.resourcesLevel);
}

}  // namespace hn
