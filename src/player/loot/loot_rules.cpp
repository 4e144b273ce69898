/*
 * Decides what a loot box gives. A `LootPool` gathers the locked ids of four kinds; each draw
 * picks a kind by weight, then a rarity by weight, then an item evenly, and takes that item out of
 * the pool. Cash is rolled apart from the pool, by `RollForCash` and `DrawCashReward`. The random
 * numbers all come from the `RandomRange` passed in, so the order of the calls determines the
 * results.
 */
#include "player/loot/loot_rules.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/rounding.h"
#include "engine/core/text.h"
#include "player/campaign.h"

namespace hn {
namespace {

constexpr int _lootCashChance = 20;
constexpr int W_FORKLIFT = 6;
constexpr int W_OPERATOR = 34;
constexpr int W_PAINT = 30;
constexpr int W_DECAL = 30;
// In the order of `RewardType`, as `DrawKind` turns the index straight into a kind. The weights
// add up to 100 while every kind has items left.
constexpr std::array kKindWeights{W_FORKLIFT, W_OPERATOR, W_PAINT, W_DECAL};

// Common, rare, epic, unique, special. Each kind has its own so that one can be tuned apart from the others.
constexpr RarityWeights _forkliftRarityWeights{70, 19, 8, 2, 1};
constexpr RarityWeights _operatorRarityWeights{70, 19, 8, 2, 1};
constexpr RarityWeights _paintRarityWeights{70, 19, 8, 2, 1};
constexpr RarityWeights _decalRarityWeights{70, 19, 8, 2, 1};

constexpr int CASH_BASE = 500;
constexpr int CASH_PER_LEVEL = 100;

template <std::size_t Count>
int RollIndex(const std::array<int, Count>& weights, const RandomRange& range) {
  int total = 0;
  for (int weight : weights) total += weight;
  // With nothing to choose from, the answer is index 0 and no random number is used up.
  if (total <= 0) return 0;

  int index = 0;
  // Walks along the weights, taking each one off the roll until the rest fits. With 70, 19, 8, 2,
  // 1 a roll of 90 leaves 20, then 1, which is below 8, so the index is 2. A weight of 0 is passed
  // over, since no roll is below 0. The walk stays inside the array because the upper bound of
  // `range` is exclusive and the weights are not negative.
  for (int roll = range(0, total); roll >= weights[index]; ++index) roll -= weights[index];
  return index;
}

// The rarity tables go by local number: paint id 16 is local 6, which is rare.
Rarity RarityOfId(RewardType kind, int id) { return GetRarity(kind, ItemsOf(kind).Local(id)); }

/// The rule that the four kinds share: one of `ids`, of a rarity drawn by `weights` or else of the commonest that is
/// left.
std::optional<int> PickByRarity(RewardType kind, const std::vector<int>& ids, const RarityWeights& weights,
                                const RandomRange& range) {
  std::array<std::vector<int>, kRarityCount> buckets;
  // Bucket numbers are `Rarity` values, from common up, which lets a weighted index select a
  // bucket directly.
  for (int id : ids) buckets[static_cast<int>(RarityOfId(kind, id))].push_back(id);

  const std::vector<int>* bucket = &buckets[WeightedRollIndex(weights, range)];
  if (bucket->empty()) {
    // The search starts at common, so a unique roll with no unique item left falls to a common one
    // if there is any, not to the nearest rarity. Kinds without special items send their special
    // rolls here as well.
    const auto filled = std::ranges::find_if(buckets, [](const auto& other) { return !other.empty(); });
    if (filled == buckets.end()) return std::nullopt;
    bucket = &*filled;
  }
  return (*bucket)[range(0, static_cast<int>(bucket->size()))];
}

using LockedPick = std::optional<int> (*)(const std::vector<int>&, const RandomRange&);
/// By `RewardType`.
constexpr std::array<LockedPick, 4> kPickByKind{TryPickLockedForkliftByRarity, TryPickLockedOperatorByRarity,
                                                TryPickLockedPaintByRarity, TryPickLockedDecalByRarity};

}  // namespace

int WeightedRollIndex(const RarityWeights& weights, const RandomRange& range) {
  return RollIndex(std::array{weights.common, weights.rare, weights.epic, weights.unique, weights.special}, range);
}

std::vector<int> CollectLockedIds(const Inventory& items, int first, int end) {
  std::vector<int> ids;
  for (int id = first; id < end; ++id) {
    // An item already on sale holds 1, not 0, and so is left out along with the bought ones.
    if (items.GetItemUnlockData(id) == kItemLocked) ids.push_back(id);
  }
  return ids;
}

std::optional<int> TryPickLockedForkliftByRarity(const std::vector<int>& locked, const RandomRange& range) {
  return PickByRarity(RewardType::Forklift, locked, _forkliftRarityWeights, range);
}

std::optional<int> TryPickLockedOperatorByRarity(const std::vector<int>& locked, const RandomRange& range) {
  return PickByRarity(RewardType::Operator, locked, _operatorRarityWeights, range);
}

std::optional<int> TryPickLockedPaintByRarity(const std::vector<int>& locked, const RandomRange& range) {
  return PickByRarity(RewardType::Paint, locked, _paintRarityWeights, range);
}

std::optional<int> TryPickLockedDecalByRarity(const std::vector<int>& locked, const RandomRange& range) {
  return PickByRarity(RewardType::Decal, locked, _decalRarityWeights, range);
}

// The last forklift is never in a box, and neither are the first two decals, which everybody owns.
LootPool::LootPool(const Inventory& items)
    : _locked{CollectLockedIds(items, kForklifts.base, kForklifts.Id(kForklifts.count - 1)),
              CollectLockedIds(items, kOperators.base, kOperators.Id(kOperators.count)),
              CollectLockedIds(items, kPaints.base, kPaints.Id(kPaints.count)),
              CollectLockedIds(items, kDecals.Id(2), kDecals.Id(kDecals.count))} {}

bool LootPool::Empty() const { return std::ranges::all_of(_locked, &std::vector<int>::empty); }

std::optional<RewardData> LootPool::Draw(const RandomRange& range) {
  const RewardType kind = DrawKind(range);
  std::vector<int>& ids = _locked[static_cast<int>(kind)];
  // `DrawKind` yields a kind that has items unless the whole pool is empty. It then yields
  // `Forklift`, whose empty list makes the picker return none.
  const std::optional<int> id = kPickByKind[static_cast<int>(kind)](ids, range);
  if (!id) return std::nullopt;
  // Without this the same item could be drawn twice, and `Empty` would not turn true after the
  // last one.
  std::erase(ids, *id);
  return RewardData{kind, *id, 0};
}

RewardType LootPool::DrawKind(const RandomRange& range) const {
  auto weights = kKindWeights;
  for (std::size_t kind = 0; kind < weights.size(); ++kind) {
    // An exhausted kind gives up its share to the others. With only operators and paints left the
    // total is 34 + 30 = 64, and a roll of 40 gives a paint.
    if (_locked[kind].empty()) weights[kind] = 0;
  }
  return static_cast<RewardType>(RollIndex(weights, range));
}

// Rolls 0 to 19 of 100 mean cash.
bool RollForCash(const RandomRange& range) { return range(0, 100) < _lootCashChance; }

int GetCampaignLevelNumberSafe(const RunState& run) {
  // A scene id that is not a number becomes 0, which fails the warehouse check below and leads to
  // the fallback.
  const int scene = ParseInt(run.ResourcesSceneId()).value_or(0);
  const std::optional<int> number = LootLevelNumber(run.LevelId());
  if (number && scene >= 1 && scene <= kWarehouseCount) return *number;
  // Used outside the numbered warehouses, or when the level id has no loot number. Never below 1.
  return std::max(1, run.ResourcesLevelId());
}

CashReward DrawCashReward(int levelNumber, const RandomRange& range) {
  constexpr int kPlainChance = 60;
  constexpr float kJackpotFactor = 3.5f;
  constexpr int kPlainIcon = 1;
  constexpr int kJackpotIcon = 4;

  // Level 5 gives 500 + 5 * 100 = 1000, and a jackpot then pays 3500. Levels below 1 count as 1,
  // so the least amount is 600.
  const int plain = CASH_BASE + CASH_PER_LEVEL * std::clamp(levelNumber, 1, CAMPAIGN_LEVELS_MAX);
  if (range(0, 100) < kPlainChance) return {plain, kPlainIcon};
  return {RoundToInt(kJackpotFactor * static_cast<float>(plain)), kJackpotIcon};
}

std::string SimulateLoot(LootPool pool, int rolls, bool withCash, const RandomRange& range) {
  std::array<int, 5> byKind{};
  std::array<int, kRarityCount> byRarity{};
  std::array<int, kRarityCount> firstRoll{};

  int roll = 0;
  // `pool` is a copy, so emptying it leaves the caller's untouched. The loop stops early once no
  // items are left, and the report gives the rolls made, not those asked for.
  while (roll < rolls && !pool.Empty()) {
    ++roll;
    // The cash roll comes before the draw, as in `Rewards::RandomUnlockItem`. Without `withCash`
    // it uses up no random number. An empty `RewardData` stands for cash.
    const std::optional<RewardData> reward = withCash && RollForCash(range) ? RewardData{} : pool.Draw(range);
    if (!reward) break;
    ++byKind[static_cast<int>(reward->type)];
    // Cash has no rarity, so the rarity counts can add up to less than the rolls.
    if (reward->type == RewardType::Cash) continue;
    const int rarity = static_cast<int>(RarityOfId(reward->type, reward->globalId));
    // Kept only when the count reaches 1, which makes it the first roll, counted from 1, that gave
    // this rarity.
    if (++byRarity[rarity] == 1) firstRoll[rarity] = roll;
  }

  std::string report = fmt::format("=== DEBUG SIMULATE RANDOM UNLOCKS ===\nRolls: {}", roll);
  for (int kind = 0; int count : byKind) report += fmt::format("\n{}: {}", ToString(RewardType{kind++}), count);
  for (int rarity = 0; rarity < kRarityCount; ++rarity) {
    report += fmt::format("\n{}: {}", ToString(Rarity{rarity}), byRarity[rarity]);
    if (byRarity[rarity] > 0) report += fmt::format(", first at roll {}", firstRoll[rarity]);
  }
  return report;
}

}  // namespace hn
