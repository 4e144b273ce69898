#pragma once

#include <string>

#include "player/items.h"

namespace hn {

struct RewardData {
  RewardType type = RewardType::Cash;
  int globalId = 0;  ///< The item's id in the unlock table.
  int amount = 0;    ///< Of cash; 0 for an item.

  bool operator==(const RewardData&) const = default;
};

/// Shows what came out of a loot box.
class IRewardView {
public:
  virtual ~IRewardView() = default;

  /// The label of the collect button.
  virtual void RandomRewardResult(const std::string& text) = 0;
  virtual void ShowReward(const RewardData& reward) = 0;
  /// Shows the cash, pays it and saves.
  virtual void ShowCashReward(int cash, int icon) = 0;
};

}  // namespace hn
