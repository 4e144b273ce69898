#pragma once

#include "forklift/rules/stat_rules.h"

namespace hn {

/// A forklift's statistics. The template sets the inherited fields to their base values; from creation on they hold
/// what upgrades, the operator, the hydraulics setting and an adrenaline rush make of those.
class ForkliftStats : public ForkliftTuning {
public:
  int _upgradeLevel = 0;  ///< Tier, 0..6.
  /// Keeps `_upgradeLevel` whatever the save says.
  bool _fakeUpgradeLevel = false;
  bool _adrenalineActive = false;
  float hydraulicsSpeedMultiplier = 1;  ///< As last applied.

  /// At creation: takes the fields as the base, and builds the statistics for the save's tier of that forklift.
  void ApplySavedUpgradeAndBonuses(int forkliftId, bool tutorial);
  void RebuildStats();
  void SetUpgradeFromSaveLevel(int saveLevel);
  void SetAdrenalineRushActive();
  void SetAdrenalineRushInactive();

private:
  void ApplyPhysics(const StatModifiers& modifiers);

  ForkliftTuning _base;
  int _forkliftId = 0;
};

}  // namespace hn
