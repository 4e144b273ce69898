#pragma once

#include "player/items.h"

namespace hn {

/// What the loot box needs of a shop tile in order to show a prize.
class IRewardTile {
public:
  virtual ~IRewardTile() = default;

  /// Shows the item of that kind and local number as won. Never called with `RewardType::Cash`.
  virtual void ShowAsReward(RewardType type, int localId, Rarity rarity) = 0;
};

}  // namespace hn
