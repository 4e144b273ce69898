/*
 * Covers the way from a roll to a reward. The loot rules are tested as functions of an inventory
 * and of forced rolls, so both the order and the number of draws are fixed. The reward tests then
 * let a running game draw, catch the result in a RewardLog, and look at what was marked, saved and
 * reported. The achievements are checked against the list that the games service shows.
 */
#include "player/forced_rolls.h"
#include "player/loot/loot_rules.h"
#include "player/player_data_manager.h"
#include "support/services_run.h"

namespace hn {
namespace {

// Everything is unlocked first and the given ids are locked again, so whatever is drawn from such
// an inventory must be one of them.
Inventory AllUnlockedBut(std::initializer_list<int> locked) {
  Inventory items;
  items.playerUnlockDataTable.values.fill(kItemUnlocked);
  for (int id : locked) items.playerUnlockDataTable.values[id] = kItemLocked;
  return items;
}

struct RewardLog : IRewardView {
  void RandomRewardResult(const std::string& text) override { label = text; }
  void ShowReward(const RewardData& reward) override { items.insert(reward.globalId); }
  void ShowCashReward(int, int) override { ++cashCount; }

  std::string label;
  std::multiset<int> items;
  int cashCount = 0;
};

// Reads the completed ones from the games service's own list, not from the player's table, so a
// test sees what was really reported.
std::set<std::string> CompletedAchievements(ServicesRun& run) {
  run.Frames();
  run.Games().ShowAchievements();
  std::set<std::string> ids;
  for (const AchievementState& each : run.screens->achievements) {
    if (each.Completed()) ids.insert(each.id);
  }
  return ids;
}

TEST(LootRules, DrawsByKindThenRarityThenItem) {
  using enum RewardType;
  struct Case {
    Inventory items;
    std::vector<int> rolls;
    RewardData reward;
  };
  // The first roll picks the kind, where 5 is still a forklift and 6 already an operator. The
  // second picks the rarity, and the third is an index among the locked items that match. So {5,
  // 69, 1} means forklift, common, second in the list, which is number 8.
  const Case cases[] = {
      {{}, {5, 69, 1}, {Forklift, 8}},
      {{}, {6, 99, 0}, {Operator, 80}},
      {{}, {40, 70, 0}, {Paint, 16}},
      {{}, {99, 97, 0}, {Decal, 120}},
      {{}, {70, 99, 0}, {Decal, 102}},                       // No decal is special: the commonest stand in.
      {AllUnlockedBut({3, 110}), {5, 0, 0}, {Forklift, 3}},  // Only a unique one is left.
      {AllUnlockedBut({3, 110}), {6, 0, 0}, {Decal, 110}},   // Kinds with nothing left are skipped.
  };
  for (const Case& each : cases) EXPECT_EQ(LootPool(each.items).Draw(Forced(each.rolls)), each.reward);
  // These five are locked and the pool is empty all the same, so none of them can be drawn as
  // loot.
  EXPECT_TRUE(LootPool(AllUnlockedBut({9, 35, 100, 101, 152})).Empty());
  EXPECT_TRUE(RollForCash(Forced({19})));
  EXPECT_FALSE(RollForCash(Forced({20})));
}

TEST(LootRules, EachKindRollsItsRarityByItsOwnWeights) {
  using Pick = std::optional<int> (*)(const std::vector<int>&, const RandomRange&);
  // Per kind, one locked item of each rarity in the order of `Rarity`; kinds with no special item fall back to the
  // common one.
  const std::tuple<const char*, Pick, std::array<int, kRarityCount>> kinds[] = {
      {"forklift", TryPickLockedForkliftByRarity, {0, 1, 2, 3, 0}},
      {"operator", TryPickLockedOperatorByRarity, {50, 56, 60, 69, 80}},
      {"paint", TryPickLockedPaintByRarity, {10, 16, 18, 19, 10}},
      {"decal", TryPickLockedDecalByRarity, {102, 108, 114, 120, 102}},
  };
  // The first and the last roll of each rarity under the weights 70, 19, 8, 2 and 1.
  const std::pair<int, int> bands[] = {{0, 69}, {70, 88}, {89, 96}, {97, 98}, {99, 99}};
  for (const auto& [kind, pick, byRarity] : kinds) {
    std::vector<int> locked(byRarity.begin(), byRarity.end());
    std::ranges::sort(locked);
    // The fallback entry repeats the common item, as in {0, 1, 2, 3, 0}, but a list of locked
    // items holds each id once.
    locked.erase(std::ranges::unique(locked).begin(), locked.end());
    for (int rarity = 0; rarity < kRarityCount; ++rarity) {
      // Both edges of the band are tried; the second forced roll, 0, takes the first item of the
      // chosen rarity.
      for (int roll : {bands[rarity].first, bands[rarity].second}) {
        EXPECT_EQ(pick(locked, Forced({roll, 0})), byRarity[rarity]) << kind << " at roll " << roll;
      }
    }
    // With nothing locked there is no item to give, whatever the roll.
    EXPECT_EQ(pick({}, Forced({0})), std::nullopt) << kind;
  }
  // An empty bucket falls to the commonest filled one, not to the nearest.
  EXPECT_EQ(TryPickLockedForkliftByRarity({3, 1}, Forced({99, 0})), 1);
  // Roll 0 asks for a common operator and there is none. Of the two left, 69 is less rare than 80
  // and is taken.
  EXPECT_EQ(TryPickLockedOperatorByRarity({80, 69}, Forced({0, 0})), 69);
  EXPECT_EQ(LootPool(AllUnlockedBut({})).Draw(Forced({0})), std::nullopt);
}

TEST(LootRules, CashGrowsWithTheCampaign) {
  // The plain amount is 600 for number 1 and 100 more for each number after it: 270 has number
  // 112, so 600 + 111 * 100 = 11700. From a roll of 60 on it is three and a half times that,
  // 40950. The training level counts by its own number 3, which gives 800.
  const std::tuple<RunState, int, int> cases[] = {{{1, 1, "1"}, 600, 2100},
                                                  {{270, 10, "5"}, 11700, 40950},
                                                  {{103, 3, "training"}, 800, 2800},
                                                  {{179, 0, "3"}, 600, 2100}};
  for (const auto& [run, plain, jackpot] : cases) {
    EXPECT_EQ(DrawCashReward(GetCampaignLevelNumberSafe(run), Forced({59})).amount, plain);
    EXPECT_EQ(DrawCashReward(GetCampaignLevelNumberSafe(run), Forced({60})).amount, jackpot);
  }
}

TEST(Rewards, TheLastItemIsSavedMarkedAndEarnsTheCollectorAchievement) {
  ServicesRun run;
  run.SignIn();
  // Decal 140 is the only item left to win, so the outcome is certain although the rolls are not
  // forced.
  Player().items = AllUnlockedBut({140});
  // A draw may give cash even while an item is locked, so the loop goes on until the item turns
  // up.
  RewardLog view;
  while (view.items.empty()) Player().rewards.RandomUnlockItem(view);

  EXPECT_EQ(view.label, "New decal unlocked!");
  EXPECT_TRUE(Player().items._newDecals);
  EXPECT_EQ(Player().items._newItemID, 140);
  EXPECT_EQ(CompletedAchievements(run), std::set<std::string>{"collector"});
  PlayerState saved;
  // Loading into a fresh state shows that the reward saved itself; the test never asks for a save.
  SaveFile(saved).LoadUserData();
  EXPECT_EQ(saved.items.GetItemUnlockData(140), kItemUnlocked);

  view = {};
  for (int i = 0; i < 20; ++i) Player().rewards.RandomUnlockItem(view);
  EXPECT_EQ(view.cashCount, 20);
}

TEST(Rewards, TheSimulationChangesNothing) {
  TestRun run;
  const SaveData before = Player().save.BuildSaveData();
  // A copy of the generator. If both give the same next value afterwards, the simulation drew
  // nothing from the game's own one.
  Random untouched = run.app.random;
  const log::Capture lines;
  Player().rewards.DebugSimulateRandomUnlocks(1000, -1, true, true);
  EXPECT_EQ(lines.Count("Forklift: 9\nOperator: 50\nPaint: 25\nDecal: 50"), 1);
  EXPECT_EQ(Player().save.BuildSaveData(), before);
  EXPECT_EQ(run.app.random.Value(), untouched.Value());
}

TEST(Achievements, CountOnlyWhileSignedInAndEndInTheFullSet) {
  ServicesRun run;
  Achievements& achievements = Player().achievements;
  const auto& table = Player().achievementsSaveDataTable;
  // Nobody is signed in yet, so neither the unlock nor the increment may leave a trace in the
  // table.
  achievements.UnlockAchievement(kAchievementTutorialLetters);
  achievements.AchievementIncrement(1, 1);
  EXPECT_EQ(std::ranges::max(table), 0);

  run.SignIn();
  // Fifty crashes complete the goals of 15 and 50, while the third stands at 50 of 150. That one
  // alone holds back the full set until another 100 are added below.
  for (int id : {1, 2, 3}) achievements.AchievementIncrement(id, 50);
  EXPECT_EQ(CompletedAchievements(run), (std::set<std::string>{"crashes_15", "crashes_50"}));
  EXPECT_EQ(table[kAchievement150Crashes], 50);

  for (int slot : {0, 3, 4, 5, 7, 8, 9, 11, 12, 13}) achievements.UnlockAchievement(slot);
  EXPECT_FALSE(CompletedAchievements(run).contains("full_set"));
  achievements.AchievementIncrement(3, 100);
  achievements.CheckForFullAchievement();
  EXPECT_TRUE(CompletedAchievements(run).contains("full_set"));
}

}  // namespace
}  // namespace hn
