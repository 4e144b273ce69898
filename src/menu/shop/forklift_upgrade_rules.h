#pragma once

#include <array>

#include "player/items.h"

namespace hn {

/// Stars in the engine, tires and hydraulics rows.
using ForkliftStars = std::array<int, 3>;

ForkliftStars GetStarCaps(Rarity rarity);
/// A forklift can be upgraded until its engine row is full.
inline int ForkliftTierCap(Rarity rarity) { return GetStarCaps(rarity)[0]; }
ForkliftStars GetEarnedStarsForTier(Rarity rarity, int tier);

/// The price of reaching tier `nextLevel`.
int GetForkliftUpgradePrice(Rarity rarity, int nextLevel);

/// How far a forklift or an operator has been upgraded.
struct UpgradeState {
  UpgradeState(int unlockValue, int maxTier);

  bool IsMaxed() const { return bought && tier == cap; }
  bool CanUpgrade() const { return bought && tier < cap; }

  bool bought;
  int tier;  ///< 0 to `cap`.
  int cap;
};

}  // namespace hn
