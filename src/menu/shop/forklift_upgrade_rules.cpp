#include "menu/shop/forklift_upgrade_rules.h"

#include <algorithm>

#include "core/rounding.h"

namespace hn {
namespace {

/// 0 for common to 3 for unique and anything above it.
int Grade(Rarity rarity) { return static_cast<int>(std::min(rarity, Rarity::Unique)); }

/// The tires follow the engine one tier behind, the hydraulics two.
ForkliftStars StarsAt(int tier) { return {tier, std::max(tier - 1, 0), std::max(tier - 2, 0)}; }

}  // namespace

ForkliftStars GetStarCaps(Rarity rarity) {
  constexpr int kCommonTierCap = 3;
  return StarsAt(kCommonTierCap + Grade(rarity));
}

ForkliftStars GetEarnedStarsForTier(Rarity rarity, int tier) {
  return StarsAt(std::clamp(tier, 0, ForkliftTierCap(rarity)));
}

int GetForkliftUpgradePrice(Rarity rarity, int nextLevel) {
  constexpr std::array kBasePrices{22'000.0f, 45'000.0f, 80'000.0f, 115'000.0f};
  constexpr std::array kTierFactors{1.0f, 1.4f, 1.9f, 2.6f, 3.5f};
  return RoundToInt(kBasePrices[Grade(rarity)] * kTierFactors[std::clamp<int>(nextLevel, 1, kTierFactors.size()) - 1]);
}

UpgradeState::UpgradeState(int unlockValue, int maxTier)
    : bought(unlockValue >= kItemBought), tier(std::min(SaveLevelToTier(unlockValue), maxTier)), cap(maxTier) {}

}  // namespace hn
