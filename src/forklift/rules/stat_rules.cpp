/*
 * Scales a forklift's base figures by upgrade tier, operator bonuses, adrenaline and hydraulics,
 * and picks the look that goes with its unlock value.
 */
#include "forklift/rules/stat_rules.h"

#include <algorithm>

#include "player/items.h"

namespace hn {
namespace {

constexpr int kTutorialLook = 4;

// 20 percent gives 1.2, while -50 stops at 0.7 and 80 at 1.5.
float BonusFactor(float percent) { return std::clamp(1 + percent / 100, 0.7f, 1.5f); }

}  // namespace

ForkliftTuning EffectiveTuning(const ForkliftTuning& base, const StatModifiers& modifiers) {
  // A level out of range takes the nearest tier, so both tables can be indexed.
  const int tier = std::clamp(modifiers.upgradeLevel, 0, static_cast<int>(EngineMul.size()) - 1);
  const float engine = EngineMul[tier] * BonusFactor(modifiers.speedBonus);
  const float handling = HandlingMul[tier] * BonusFactor(modifiers.handlingBonus);

  // At tier 3 with a 20 percent speed bonus, `engine` is 1.2 * 1.2 = 1.44; adrenaline then makes
  // torque 2.88 and speed 2.52.
  const float torque = engine * (modifiers.adrenaline ? 2 : 1);
  const float speed = engine * (modifiers.adrenaline ? 1.75f : 1);
  const float forks = handling * (modifiers.adrenaline ? 1.5f : 1) * modifiers.hydraulics;
  return {.maxMotorTorque = base.maxMotorTorque * torque,
          .brakeTorque = base.brakeTorque * torque,
          .decelerationForce = base.decelerationForce * torque,
          .maxSpeed = base.maxSpeed * speed,
          .liftUpSpeed = base.liftUpSpeed * forks,
          .liftDownSpeed = base.liftDownSpeed * forks,
          .tiltSpeed = base.tiltSpeed * forks,
          .sideshiftSpeed = base.sideshiftSpeed * forks,
          .forwardBackwardMoveSpeed = base.forwardBackwardMoveSpeed * forks};
}

int UpgradeLook(int unlockValue, bool tutorial) {
  // Tiers count from 0 and looks from 1, so tier 3 wears look 4.
  return tutorial && unlockValue <= kItemBought ? kTutorialLook
                                                : std::min(SaveLevelToTier(unlockValue) + 1, kUpgradeLooks);
}

}  // namespace hn
