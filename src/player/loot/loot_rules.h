#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "player/inventory.h"
#include "player/random_range.h"
#include "player/reward_view.h"
#include "player/run_state.h"

// What comes out of a loot box.
namespace hn {

struct RarityWeights {
  int common = 0;
  int rare = 0;
  int epic = 0;
  int unique = 0;
  int special = 0;

  constexpr int Total() const { return common + rare + epic + unique + special; }
};

/// The index, 0 to 4, of a weight drawn in proportion to its size.
int WeightedRollIndex(const RarityWeights& weights, const RandomRange& range);

/// The ids from `first` up to `end` that are still locked.
std::vector<int> CollectLockedIds(const Inventory& items, int first, int end);

/// One of `locked`, ids of the one kind: of a rarity drawn by the kind's weights, or else of the commonest rarity
/// that has one. None when `locked` is empty.
std::optional<int> TryPickLockedForkliftByRarity(const std::vector<int>& locked, const RandomRange& range);
std::optional<int> TryPickLockedOperatorByRarity(const std::vector<int>& locked, const RandomRange& range);
std::optional<int> TryPickLockedPaintByRarity(const std::vector<int>& locked, const RandomRange& range);
std::optional<int> TryPickLockedDecalByRarity(const std::vector<int>& locked, const RandomRange& range);

/// The items that a loot box can still unlock.
class LootPool {
public:
  explicit LootPool(const Inventory& items);

  bool Empty() const;

  /// Takes one item out: a kind by weight, then a rarity, then any item of both. None when the pool is empty.
  std::optional<RewardData> Draw(const RandomRange& range);

private:
  RewardType DrawKind(const RandomRange& range) const;

  std::array<std::vector<int>, 4> _locked;  ///< Item ids by `RewardType`.
};

/// Whether a box holds cash although items are left.
bool RollForCash(const RandomRange& range);

/// The number, from 1, by which the level being played sizes a cash reward.
int GetCampaignLevelNumberSafe(const RunState& run);

struct CashReward {
  int amount = 0;
  int icon = 0;
};

CashReward DrawCashReward(int levelNumber, const RandomRange& range);

/// Opens up to `rolls` boxes on paper and reports what came out, by kind and rarity.
std::string SimulateLoot(LootPool pool, int rolls, bool withCash, const RandomRange& range);

}  // namespace hn
