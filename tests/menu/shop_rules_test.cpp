/*
 * Checks the rules behind the shop, the mission list and the consent texts against fixed examples.
 * The upgrade tests call the price and bonus functions directly, while the mission and catalogue
 * tests hold a TestRun for the localized texts they compare. The catalogue is also weighed against
 * the career's earnings, so a change to prices or level rewards can fail here.
 */
#include <gmock/gmock.h>

#include "content/shop/catalogue.h"
#include "engine/core/content_error.h"
#include "engine/ui/localization.h"
#include "hud/rules/summary_result.h"
#include "menu/licence/mission_rows.h"
#include "menu/online/consent_record.h"
#include "menu/shop/forklift_upgrade_rules.h"
#include "menu/shop/operator_rules.h"
#include "services/device/device_consent.h"
#include "support/test_run.h"

namespace hn {
namespace {

// Each list ends at its rarity's cap, so comparing whole lists checks the cap as well. Prices are
// the first one times 1.4, 1.9, 2.6 and 3.5: Rare starts at 45,000 and its fourth tier costs
// 117,000. Special has a sixth tier at the price of the fifth.
TEST(ForkliftUpgrades, PricesUpToEachRaritysCap) {
  const std::pair<Rarity, std::vector<int>> cases[] = {
      {Rarity::Common, {22'000, 30'800, 41'800}},
      {Rarity::Rare, {45'000, 63'000, 85'500, 117'000}},
      {Rarity::Epic, {80'000, 112'000, 152'000, 208'000, 280'000}},
      {Rarity::Special, {115'000, 161'000, 218'500, 299'000, 402'500, 402'500}},
  };
  for (const auto& [rarity, expected] : cases) {
    std::vector<int> prices;
    for (int tier = 1; tier <= ForkliftTierCap(rarity); ++tier) prices.push_back(GetForkliftUpgradePrice(rarity, tier));
    EXPECT_EQ(prices, expected);
  }
  EXPECT_EQ(GetEarnedStarsForTier(Rarity::Epic, 2), (ForkliftStars{2, 1, 0}));
  // Tier 99 is far past Common's cap of 3, and the stars stop at the full set.
  EXPECT_EQ(GetEarnedStarsForTier(Rarity::Common, 99), (ForkliftStars{3, 2, 1}));
}

TEST(OperatorUpgrades, PricesRoundToTheStepAndSaturate) {
  const OperatorTuning tuning;
  constexpr int kCommon = 0, kRare = 6, kEpic = 10, kUnique = 19, kSpecial = 30;
  // Prices are multiples of 100. Tier 100 would outgrow int, so it stays at 2,147,483,600, the
  // largest multiple of 100 that fits.
  const std::tuple<int, int, int> cases[] = {{kCommon, 1, 1500},  {kCommon, 20, 34'800},        {kRare, 5, 3900},
                                             {kEpic, 2, 3000},    {kUnique, 2, 3500},           {kUnique, 20, 69'600},
                                             {kSpecial, 2, 1800}, {kCommon, 100, 2'147'483'600}};
  for (const auto& [id, tier, price] : cases)
    EXPECT_EQ(tuning.GetOperatorUpgradePrice(id, tier), price) << id << " " << tier;
  // Rounding must not make a higher tier cheaper than the one before it.
  for (int tier = 2; tier <= tuning.GetOperatorMaxTier(kUnique); ++tier) {
    EXPECT_GE(tuning.GetOperatorUpgradePrice(kUnique, tier), tuning.GetOperatorUpgradePrice(kUnique, tier - 1)) << tier;
  }
}

TEST(OperatorUpgrades, TraitsComeAtTheirTiers) {
  struct Case {
    int id, tier;
    float cashPercent;
    OperatorBonuses rest;
  };
  // Neighbouring tiers show where a trait starts: operator 6 has 1.1 percent cash per tier, no
  // speed bonus at 14 and one at 15. Traits may also lower a value, as with operator 40.
  const Case cases[] = {
      {0, 100, 100, {}},
      {6, 14, 15.4f, {}},
      {6, 15, 16.5f, {._operatorBonus_speed = 5}},
      {6, 25, 27.5f, {._operatorBonus_xp = 10, ._operatorBonus_speed = 5}},
      {10, 15, 18.75f, {._operatorBonus_speed = 20, ._operatorBonus_handling = 20}},
      {13, 15, 118.75f, {._operatorBonus_xp = 1, ._allOrNothing = true}},
      {37, 15, 16.5f, {._alphabeticSavvy = true}},
      {28, 45, 67.5f, {._crashProof = true, ._magnet = true}},
      {29, 45, 42.5f, {._operatorBonus_speed = 15, ._overtimeTrained = true}},
      {40, 25, 52.5f, {._operatorBonus_xp = -10, ._operatorBonus_speed = -10, ._operatorBonus_handling = 15}},
  };
  for (const Case& each : cases) {
    OperatorBonuses bonuses = BonusesOf(each.id, each.tier);
    // Cash is a fraction that needs a tolerance, so it is taken out and set to 0 here; the
    // remaining fields can then be compared exactly.
    EXPECT_NEAR(100 * std::exchange(bonuses._operatorBonus_cash, 0), each.cashPercent, 0.001) << each.id;
    EXPECT_EQ(bonuses, each.rest) << each.id << " at " << each.tier;
  }
}

TEST(MissionRows, SayWhatEachMissionAsks) {
  const TestRun run;
  // A started mission keeps its progress in the status itself, as kMissionStarted + 1200. A
  // completed one shows its full target. For the hard level, 12 names the level and the target is
  // 1. An unknown mode, 99, leaves the name empty.
  const std::tuple<MissionTask, int, const char*, const char*> cases[] = {
      {{MISSION_WEEKLY_CASH, 150'000}, kMissionStarted + 1200, "Earn $150,000 this week", "1,200/150,000"},
      {{MISSION_LEVELS_IN_MODE, 15, kMissionTraining}, kMissionCompleted, "Finish 15 levels in Training", "15/15"},
      {{MISSION_WAREHOUSE_LEVELS, 5, 0}, kMissionNotStarted, "Finish 5 levels in General Depot", "0/5"},
      {{MISSION_HARD_LEVEL, 12, 1}, kMissionCompleted, "Finish career level 12 on Hard", "1/1"},
      {{MISSION_LEVELS_IN_MODE, 5, 99}, kMissionNotStarted, "Finish 5 levels in ", "0/5"},
  };
  for (const auto& [task, status, text, statusText] : cases) {
    const MissionRow row = DescribeMission(task, status, MissionProgress(status));
    EXPECT_EQ(row.text, text);
    EXPECT_EQ(row.statusText, statusText);
  }
}

TEST(Catalogue, AgreesWithTheTextsAndTheStartingItemsAndCanBeEarned) {
  const TestRun run;
  Inventory start;
  start.GrantStartingItems();
  // Both minimums start above real prices, so if no item qualifies, the checks against earnings
  // fail.
  float firstPurchase = 1e9f;
  float rareForklift = 1e9f;
  for (const CatalogueItem& item : Catalogue()) {
    // The array is indexed by the category's number, so its order must follow ShopCategory.
    const char* stem = std::array{"Driver", "Forklift", "Paint", "Decal"}[static_cast<int>(item.category)];
    const int unlockValue = start.GetItemUnlockData(ItemsOf(KindOf(item.category)).Id(item.id));
    EXPECT_EQ(item.name, Localize(fmt::format("{}{}NameLabel", stem, item.id)));
    EXPECT_EQ(item.alwaysOwned, unlockValue == kItemBought) << item.name;
    if (unlockValue == kItemUnlocked && item.category != ShopCategory::Decal)
      firstPurchase = std::min(firstPurchase, item.price);
    if (item.category == ShopCategory::Forklift && GetForkliftRarity(item.id) == Rarity::Rare) {
      rareForklift = std::min(rareForklift, item.price);
    }
  }
  // Adds up the cash for completing positions 1 to levels, with nothing spent on the way.
  const auto earnedIn = [](int levels) {
    int cash = 0;
    for (int position = 1; position <= levels; ++position) cash += CompletionCash(position);
    return cash;
  };
  // The cheapest unlocked item other than a decal must be affordable after 3 levels, and the
  // cheapest rare forklift after 30 but not yet after 20.
  EXPECT_LE(firstPurchase, earnedIn(3));
  EXPECT_LE(rareForklift, earnedIn(30));
  EXPECT_GT(rareForklift, earnedIn(20));
}

TEST(Catalogue, AMistakeIsReportedWithItsLine) {
  // Comment lines count towards the line number, and a repeated item is reported where it appears
  // again. A gap in the list belongs to no line, so that message names just the source.
  const std::pair<const char*, const char*> cases[] = {
      {"# shop\nhat 1 5 Cap", "c.txt:2: no item is a 'hat'"},
      {"paint 25 5 Red", "c.txt:1: there is no paint 25"},
      {"paint 1 free Red", "c.txt:1: expected a price"},
      {"paint 1 5 Red\npaint 1 5 Red", "c.txt:2: listed twice"},
      {"operator 0 owned Rookie", "c.txt: operator 1 is missing"},
  };
  for (const auto& [text, message] : cases) {
    EXPECT_THAT([&] { ParseCatalogue(text, "c.txt"); },
                testing::ThrowsMessage<ContentError>(testing::StartsWith(message)));
  }
}

TEST(ConsentRecord, GivesItsDefaultsOnADesktop) {
  const DeviceConsent service;
  EXPECT_EQ(ConsentRecord(service).GetPublisherCC(), "AA");
  // With no consent stored, numbers read -1 and texts stay empty, but every key still gets its
  // line.
  EXPECT_EQ(
      ConsentRecord(service).GetHumanReadableTCString(),
      "IABTCF_CmpSdkID: -1\nIABTCF_CmpSdkVersion: -1\nIABTCF_PurposeConsents: \nIABTCF_PurposeLegitimateInterests: \n");
}

}  // namespace
}  // namespace hn
