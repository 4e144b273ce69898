/*
 * Turns an operator's id and tier into upgrade prices, traits and bonuses. The two tables give the
 * trait ids of each operator, `kGrowth` gives the tiers at which they open by rarity, and
 * `kTraits` gives their effects. `BonusesOf` brings these together and starts from a fresh object
 * on each call, so its result is complete by itself.
 */
#include "menu/shop/operator_rules.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/rounding.h"

namespace hn {
namespace {

// clang-format off
constexpr std::array<int, kOperators.count> _Operators_trait_1{
     0,  1,  4,  7,  0,  1,  1,  4,  1,  7,
    11,  0,  7, 12,  3,  7,  1,  2, 21,  3,
    10,  9,  2,  5,  6,  2, 10,  1, 25,  3,
    16, 10,  7,  7,  0,  6,  2, 10,  4,  2,
    21,  9, 14,  3,  4,  0, 19,  0,  1,  4};
// Indexed by operator id like the table above. 0 means no second trait, and then the first one
// opens at `singleTraitTier`.
constexpr std::array<int, kOperators.count> _Operators_trait_2{
     0,  0,  0,  0,  0,  0,  8,  5, 23, 10,
     0,  0,  2,  0, 14, 24,  8,  9,  0, 12,
     9,  0,  6,  9,  0,  6, 22,  4, 15, 20,
     0,  9,  0,  2,  0,  9,  8,  0,  2, 17,
    18,  0, 15, 15,  7,  0,  0,  0,  0,  0};
// clang-format on

struct Growth {
  // Percent of cash per tier: at 1.25, tier 20 gives a bonus of 0.25.
  float cashFactor;
  int firstTraitTier;
  int singleTraitTier;
  int secondTraitTier;
};

/// By `Rarity`.
constexpr std::array<Growth, kRarityCount> kGrowth{{
    {1.0f, 12, 10, 20},
    {1.1f, 15, 12, 25},
    {1.25f, 18, 15, 30},
    {1.5f, 25, 22, 45},
    {1.0f, 12, 10, 20},
}};

// What a trait adds once it is open. `cash` is a fraction, added to the same sum as the cash that
// the tier gives.
struct Trait {
  Rarity traitClass = Rarity::Common;
  float speed = 0;
  float handling = 0;
  float xp = 0;
  float cash = 0;
  // The switch that the trait turns on, or null if it has none.
  bool OperatorBonuses::*flag = nullptr;
};

using enum Rarity;

/// From trait 1 on. Those with no effect are for show.
constexpr auto kTraits = std::to_array<Trait>({
    {.traitClass = Common, .speed = 5},
    {.traitClass = Rare, .speed = 10},
    {.traitClass = Epic, .speed = 15},
    {.traitClass = Common, .handling = 8},
    {.traitClass = Rare, .handling = 15},
    {.traitClass = Epic, .handling = 25},
    {.traitClass = Common, .xp = 5},
    {.traitClass = Rare, .xp = 10},
    {.traitClass = Epic, .xp = 15},
    {.traitClass = Rare, .flag = &OperatorBonuses::_alphabeticSavvy},
    {.traitClass = Unique, .speed = 20, .handling = 20},
    {.traitClass = Unique, .xp = 1, .cash = 1, .flag = &OperatorBonuses::_allOrNothing},
    {.traitClass = Unique},
    {.traitClass = Unique, .flag = &OperatorBonuses::_timeAdvantaged},
    {.traitClass = Unique, .flag = &OperatorBonuses::_crashProof},
    {.traitClass = Common},
    {.traitClass = Epic, .xp = 25, .flag = &OperatorBonuses::_riskTaker},
    {.traitClass = Rare, .xp = -10, .cash = 0.25f},
    {.traitClass = Common, .speed = 15, .handling = -10},
    {.traitClass = Unique, .cash = -0.25f, .flag = &OperatorBonuses::_overtimeTrained},
    {.traitClass = Common, .speed = -10, .handling = 15},
    {.traitClass = Unique, .flag = &OperatorBonuses::_adrenalineRush},
    {.traitClass = Unique},
    {.traitClass = Unique},
    {.traitClass = Unique, .flag = &OperatorBonuses::_magnet},
});

int RarityIndex(int operatorId) { return static_cast<int>(GetOperatorRarity(operatorId)); }

}  // namespace

int OperatorTuning::GetOperatorMaxTier(int operatorId) const {
  // The result is at least 1, whatever the tuning holds.
  return std::max(1, _useOperatorRarityCaps ? _operatorMaxTier[RarityIndex(operatorId)] : _operatorMaxTierAll);
}

int OperatorTuning::GetOperatorUpgradePrice(int operatorId, int nextTier) const {
  const auto base = static_cast<float>(_operatorUpgradeBasePrice[RarityIndex(operatorId)]);
  // Tier 1 costs the base price and each further tier multiplies it: a base of 1000 and a power of
  // 1.2 give 1440 for tier 3.
  const int exact = RoundToInt(base * std::pow(_operatorUpgradePow, static_cast<float>(std::max(nextTier, 1) - 1)));
  const int step = std::max(1, _operatorUpgradePriceStep);
  const int steps = RoundToInt(static_cast<float>(exact) / static_cast<float>(step));
  // At least one step, and at most as many as fit in an int once multiplied. With a step of 100,
  // 1440 becomes 1400.
  return step * std::clamp(steps, 1, INT_MAX / step);
}

float CashFactorPerTier(Rarity rarity) { return kGrowth.at(static_cast<int>(rarity)).cashFactor; }

std::array<OperatorTrait, 2> TraitsOf(int operatorId) {
  const Growth& growth = kGrowth[RarityIndex(operatorId)];
  const int first = _Operators_trait_1.at(operatorId);
  const int second = _Operators_trait_2.at(operatorId);
  if (second == 0) return {{{first, first == 0 ? 0 : growth.singleTraitTier}, {}}};
  return {{{first, growth.firstTraitTier}, {second, growth.secondTraitTier}}};
}

Rarity TraitClass(int traitId) { return kTraits.at(traitId - 1).traitClass; }

void SetupTraitsInPdm(int traitId, OperatorBonuses& bonuses) {
  // Ids count from 1. An id of 0 would make `at` throw, so `BonusesOf` skips it.
  const Trait& trait = kTraits.at(traitId - 1);
  bonuses._operatorBonus_speed += trait.speed;
  bonuses._operatorBonus_handling += trait.handling;
  bonuses._operatorBonus_xp += trait.xp;
  bonuses._operatorBonus_cash += trait.cash;
  if (trait.flag) bonuses.*trait.flag = true;
}

OperatorBonuses BonusesOf(int operatorId, int tier) {
  OperatorBonuses bonuses;
  // Assigned before the traits, which add to it: at tier 20 with a factor of 1.1 it starts at
  // 0.22, and a cash trait of 0.25 makes it 0.47.
  bonuses._operatorBonus_cash = CashFactorPerTier(GetOperatorRarity(operatorId)) * static_cast<float>(tier) / 100;
  for (const OperatorTrait& trait : TraitsOf(operatorId)) {
    if (trait.id != 0 && tier >= trait.unlockTier) SetupTraitsInPdm(trait.id, bonuses);
  }
  return bonuses;
}

}  // namespace hn
