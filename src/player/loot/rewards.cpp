/*
 * Opens a loot box for the player: builds a pool from the current inventory, gives either an item
 * or cash, and reports it to the view. An item passes through `Grant`, which unlocks and saves it.
 * The simulation runs the same rules on copies.
 */
#include "player/loot/rewards.h"

#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "engine/ui/localization.h"
#include "player/achievements.h"
#include "player/loot/loot_rules.h"
#include "player/player_state.h"
#include "player/save/save_file.h"

namespace hn {

void Rewards::RandomUnlockItem(IRewardView& view) {
  log::Warn("Ranom Unlock Item Start");
  const RandomRange range = RangeOf(App().random);
  LootPool pool(_player.items);
  // Also catches a player whose last locked item was unlocked elsewhere: the achievement comes
  // with the next box.
  if (pool.Empty()) {
    _achievements.UnlockAchievement(kAchievementCollector);
    return GiveCashReward(view);
  }
  const std::optional<RewardData> item = RollForCash(range) ? std::nullopt : pool.Draw(range);
  if (!item) return GiveCashReward(view);
  Grant(*item, view);
  // `Draw` has already taken the item out, so an empty pool means that this was the last one.
  if (pool.Empty()) _achievements.UnlockAchievement(kAchievementCollector);
}

void Rewards::GiveCashReward(IRewardView& view) const {
  const CashReward cash = DrawCashReward(GetCampaignLevelNumberSafe(_player.run), RangeOf(App().random));
  view.ShowCashReward(cash.amount, cash.icon);
}

void Rewards::DebugSimulateRandomUnlocks(int rolls, int seed, bool withCash, bool fromCurrentLocks) const {
  // Copies the generator; a reference would move the run's own sequence on.
  Random random = seed == -1 ? App().random : Random(seed);
  // A new `Inventory` has not been through `GrantStartingItems`, so the starting items can be
  // drawn too.
  const LootPool pool(fromCurrentLocks ? _player.items : Inventory());
  log::Info("{}", SimulateLoot(pool, rolls, withCash, RangeOf(random)));
}

void Rewards::Grant(const RewardData& item, IRewardView& view) {
  using enum RewardType;
  constexpr std::array kLabels{"NewForkliftUnlockedLabel", "NewDriverUnlockedLabel", "NewPaintUnlockedLabel",
                               "NewDecalUnlockedLabel"};
  view.RandomRewardResult(Localize(kLabels.at(static_cast<int>(item.type))));
  view.ShowReward(item);
  // Must come before the save, or the file would lack the item. The value puts it on sale; it is
  // not bought yet.
  _player.items.ChangeUnlockData(item.globalId, kItemUnlocked);
  _save.SaveUserData();

  // Paint id 16 is marked as 6, but decal id 108 stays 108.
  const int marker = item.type == Decal ? item.globalId : ItemsOf(item.type).Local(item.globalId);
  _player.items.SetNewItems(item.type == Forklift, item.type == Paint, item.type == Operator, item.type == Decal,
                            marker);
}

}  // namespace hn
