/*
 * Works out a truck's statistics from a stored base and the modifiers in force.
 * ApplySavedUpgradeAndBonuses comes first, since it stores the base. Later changes of tier or
 * adrenaline set their own field and then call RebuildStats, which gathers the modifiers afresh
 * and overwrites the inherited fields. Starting from the base keeps bonuses from piling up.
 */
#include "forklift/forklift_stats.h"

#include "engine/core/log.h"
#include "player/player_data_manager.h"

namespace hn {

void ForkliftStats::ApplySavedUpgradeAndBonuses(int forkliftId, bool tutorial) {
  _forkliftId = forkliftId;
  // Copies just the ForkliftTuning part, and must run while the fields still hold the template's
  // values. Once they are rebuilt, copying them again would make the bonuses part of the base.
  _base = *this;
  const PlayerDataManager* player = PlayerDataManager::Instance();
  if (!player) return;
  if (!_fakeUpgradeLevel) _upgradeLevel = SaveLevelToTier(player->items.GetItemUnlockData(forkliftId));
  // Lifts a tier 0 truck for the tutorial; a higher tier stays as it is.
  if (tutorial && _upgradeLevel == 0) _upgradeLevel = kTutorialTier;
  log::Warn("Forklift {}, Applying upgrade level {}", forkliftId, _upgradeLevel);
  RebuildStats();
}

void ForkliftStats::RebuildStats() {
  PlayerDataManager* player = PlayerDataManager::Instance();
  if (!player) return;
  ApplyPhysics({.upgradeLevel = _upgradeLevel,
                .speedBonus = player->run.bonuses.OperatorBonus_Speed(),
                .handlingBonus = player->run.bonuses.OperatorBonus_Handling(),
                .hydraulics = player->settings.GetHydraulicsSpeedMultiplier(),
                .adrenaline = _adrenalineActive});
}

void ForkliftStats::SetUpgradeFromSaveLevel(int saveLevel) {
  _upgradeLevel = SaveLevelToTier(saveLevel);
  RebuildStats();
}

void ForkliftStats::SetAdrenalineRushActive() {
  _adrenalineActive = true;
  RebuildStats();
}

void ForkliftStats::SetAdrenalineRushInactive() {
  _adrenalineActive = false;
  RebuildStats();
}

void ForkliftStats::ApplyPhysics(const StatModifiers& modifiers) {
  // Assigns the inherited part alone, so the tier, the adrenaline flag and the base survive.
  ForkliftTuning::operator=(EffectiveTuning(_base, modifiers));
  hydraulicsSpeedMultiplier = modifiers.hydraulics;
  log::Warn(
      "Forklift {}, setting physics: Toque: {} Deceleration: {} MaxSpeed: {} Fork Up Speed: {} Fork Down Speed: {} "
      "Tilt Speed: {} Sideshift Speed: {} Hydraulics Speed Multiplier {} :",
      _forkliftId, maxMotorTorque, decelerationForce, maxSpeed, liftUpSpeed, liftDownSpeed, tiltSpeed, sideshiftSpeed,
      hydraulicsSpeedMultiplier);
}

}  // namespace hn
