#pragma once

#include <array>

#include "player/items.h"
#include "player/run_state.h"

// What an operator's tiers cost, and what they bring.
namespace hn {

struct OperatorTuning {
  bool _useOperatorRarityCaps = false;
  int _operatorMaxTierAll = 100;
  /// Both by `Rarity`.
  std::array<int, kRarityCount> _operatorMaxTier{20, 20, 20, 20, 20};
  std::array<int, kRarityCount> _operatorUpgradeBasePrice{1500, 2000, 2500, 3000, 1500};
  float _operatorUpgradePow = 1.18f;
  int _operatorUpgradePriceStep = 100;

  int GetOperatorMaxTier(int operatorId) const;
  /// A multiple of the price step; the largest that an `int` holds where the curve runs beyond that.
  int GetOperatorUpgradePrice(int operatorId, int nextTier) const;
};

/// The percent of extra cash that each tier adds.
float CashFactorPerTier(Rarity rarity);

struct OperatorTrait {
  int id = 0;  ///< 1 to 25; 0 for none.
  int unlockTier = 0;

  bool operator==(const OperatorTrait&) const = default;
};

std::array<OperatorTrait, 2> TraitsOf(int operatorId);

/// The class that colours a trait's name.
Rarity TraitClass(int traitId);

/// Adds one trait's effect.
void SetupTraitsInPdm(int traitId, OperatorBonuses& bonuses);

/// The cash bonus of that tier, and the effects of the traits that it has unlocked.
OperatorBonuses BonusesOf(int operatorId, int tier);

}  // namespace hn
