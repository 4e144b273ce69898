/*
 * Tests the parts of the player's state that need no running game: wallet, level progress,
 * inventory and settings, each made on its own and pushed past the ends of its range. The campaign
 * tests then check the order of the levels and the reader that takes it from a text. They keep
 * three numberings apart, the level's id, its position in the order of play, and the number that
 * scales its loot.
 */
#include "player/player_state.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>

#include "engine/core/content_error.h"
#include "player/campaign.h"

namespace hn {
namespace {

TEST(Wallet, CountersStopAtBothEnds) {
  Wallet wallet;
  // The first round brings each counter to its top, and the second would overflow if the sum were
  // formed in an int.
  for (int i = 0; i < 2; ++i) {
    wallet.AddCash(INT_MAX);
    wallet.AddLetters(INT_MAX);
    wallet.AddExperience(INT_MAX);
    wallet.AddSmallTokens(INT_MAX);
    wallet.AddBigTokens(INT_MAX);
    wallet.AddPalletsDelivered(INT_MAX);
  }
  // INT_MIN has no positive counterpart in an int, so negating it carelessly would overflow; the
  // cash has to stay at the top.
  wallet.SubstractCash(INT_MIN);
  for (int counter : {wallet.playerCash, wallet.playerLetters, wallet.playerExperience, wallet.SmallTokenCount(),
                      wallet.BigTokenCount(), wallet._totalPalletsDelivered}) {
    EXPECT_EQ(counter, INT_MAX);
  }

  wallet.playerCash = 300;
  // Taking 500 from 300 gives 0, not -200. The big tokens stand at INT_MAX, so adding INT_MIN
  // would make -1, which is also held at 0.
  wallet.SubstractCash(500);
  wallet.AddBigTokens(INT_MIN);
  EXPECT_EQ(wallet.playerCash, 0);
  EXPECT_EQ(wallet.BigTokenCount(), 0);
}

TEST(LevelProgress, KeepsTheBestAndIgnoresIdsOutsideTheTable) {
  LevelProgress progress;
  progress.ChangeLevelProgress(5, 2);
  progress.ChangeLevelProgress(5, 1);
  EXPECT_EQ(progress.GetLevelProgress(5), 2);
  // One id below the table, the first one past it, and one far beyond. Writes to them are dropped,
  // and reads give the defaults, 0 for the progress and 1 for the loot pallets.
  for (int id : {-1, kLevelIdCount, 400}) {
    progress.ChangeLevelProgress(id, 3);
    EXPECT_EQ(progress.GetLevelProgress(id), 0);
    EXPECT_EQ(progress.GetLevelLootPalletProgress(id), 1);
  }
}

TEST(Inventory, ForkliftsHaveTheirOwnSlotsAndUnknownItemsReadAsTheDefault) {
  // At both ends of 1 to 10 the paint is at 3 + type and the decal at 13 + type, so type 10 uses
  // 13 and 23. Type 11 is out of range and falls back to the slots of type 0.
  const std::tuple<int, int, int> slots[] = {{0, 1, 3}, {1, 4, 14}, {10, 13, 23}, {11, 1, 3}};
  for (const auto& [forklift, paintSlot, decalSlot] : slots) {
    Inventory items;
    items.ChangeForkliftPaint(forklift, 24);
    items.ChangeForkliftDecal(forklift, 51);
    EXPECT_EQ(items.playerCurrentCustomizationDataTable[paintSlot], 24);
    EXPECT_EQ(items.playerCurrentCustomizationDataTable[decalSlot], 51);
  }
  for (int number : {-1, 52, INT_MAX}) {
    Inventory items;
    items.playerCurrentCustomizationDataTable.fill(number);
    // The values are joined bit by bit, so the result is 0 only if all four are.
    EXPECT_EQ(items.GetCurrentForkliftType() | items.GetCurrentDriver() | items.GetForkliftPaint(3) |
                  items.GetForkliftDecal(3),
              0);
  }
}

TEST(PlayerSettings, HydraulicsSpeedSnapsToItsSteps) {
  PlayerSettings settings;
  // Values snap to the nearest multiple of 5 and stay within 30 and 125: 62 goes down to 60, 63 up
  // to 65.
  for (const auto& [asked, stored] : {std::pair{62, 60}, {63, 65}, {200, 125}, {28, 30}}) {
    settings.ChangeHydraulicsSpeedPercent(asked);
    EXPECT_EQ(settings.GetHydraulicsSpeedPercent(), stored);
  }
  settings.ChangeHydraulicsSpeedStep(-7);
  EXPECT_EQ(settings.GetHydraulicsSpeedPercent(), 30);
  // This setter stores 27 without snapping it. The step down then ends at 95 and not at the floor
  // of 30, so a stored value off the scale is not taken as the starting point.
  settings.ChangePlayerSettings(SETTING_HYDRAULICS_SPEED, 27);
  settings.ChangeHydraulicsSpeedStep(-7);
  EXPECT_EQ(settings.GetHydraulicsSpeedPercent(), 95);
}

TEST(Campaign, TheFileKeepsTheOrderThatTheSavesWerePlayedIn) {
  // Warehouse by warehouse: its own run of ids, then the ids that were added to it later.
  const std::tuple<int, int, int, int> runs[] = {{1, 8, 251, 6},  {9, 10, 257, 4}, {19, 8, 261, 6}, {27, 10, 0, 0},
                                                 {37, 6, 267, 4}, {201, 10, 0, 0}, {211, 10, 0, 0}, {221, 10, 0, 0},
                                                 {231, 10, 0, 0}, {241, 10, 0, 0}};
  std::vector<LevelRef> before;
  for (int warehouse = 1; const auto& [first, count, laterFirst, laterCount] : runs) {
    int position = 0;
    // Positions run on through both groups. Warehouse 1 has ids 1 to 8 at positions 1 to 8 and
    // then 251 to 256 at 9 to 14.
    for (int i = 0; i < count; ++i) before.push_back({warehouse, ++position, first + i});
    for (int i = 0; i < laterCount; ++i) before.push_back({warehouse, ++position, laterFirst + i});
    ++warehouse;
  }
  EXPECT_THAT(Campaign(), testing::ElementsAreArray(before));
}

TEST(Campaign, PlayOrderAndLootScaleDiffer) {
  // Id 256 closes warehouse 1 and so is played 14th, but its loot number is 256 - 158 = 98. Id 250
  // is played last, at 112, with loot number 92. Ids up to 42 are their own loot number.
  const std::tuple<int, int, int> cases[] = {{1, 1, 1},      {256, 14, 98}, {9, 15, 9},
                                             {270, 62, 112}, {201, 63, 43}, {250, 112, 92}};
  for (const auto& [id, position, lootNumber] : cases) {
    EXPECT_EQ(GetLinearIndex(id), position) << id;
    EXPECT_EQ(LootLevelNumber(id), lootNumber) << id;
  }
  EXPECT_EQ(WarehouseLevels(1)[8], (LevelRef{1, 9, 251}));
  EXPECT_TRUE(WarehouseLevels(11).empty());
  // 100 lies in the gap between the ids 1 to 42 and those from 201 on.
  EXPECT_FALSE(CampaignIndex(100));
}

TEST(Campaign, AMistakeNamesItsLine) {
  // Warehouse 1 and 10 as given, and eleven levels in each of the others, from id 201 on.
  const auto career = [](std::string_view first, std::string_view last) {
    std::string text = fmt::format("{}\n", first);
    for (int warehouse = 2; warehouse <= 9; ++warehouse) {
      const int id = 201 + (warehouse - 2) * 11;
      text += fmt::format("{} {}-{}\n", warehouse, id, id + 10);
    }
    return text + fmt::format("{}\n", last);
  };
  // The unspoilt text has to read first; otherwise the rows below could fail for a reason other
  // than their own mistake.
  ASSERT_EQ(ReadCampaign(career("1 1-11  # a comment", "10 289-301"), "c").size(), CAMPAIGN_LEVELS_MAX);
  const std::pair<std::string, std::string> cases[] = {
      {career("2 1-11", "10 289-301"), "c:1: warehouse 1 comes next"},
      {career("1 1-10 43", "10 289-301"), "c:1: 43 is not a career id: they run from 1 to 42 and from 201 to 349"},
      {career("1 1-11", "10 289-300 350"), "c:10: 350 is not a career id"},
      {career("1 11-1", "10 289-301"), "c:1: the range '11-1' runs backwards"},
      {career("1 one", "10 289-301"), "c:1: 'one' is not a level id"},
      {career("1 1-11", "10 289-300 11"), "c:10: level 11 is already in the career"},
      {career("1 1-11", "10 289-300"), "c:10: the career has 111 levels; the save holds 112"},
      {career("1 1-11", "10"), "c:10: a warehouse needs a level"},
      {career("1 1-11", "10 289-301\n11 302"), "c:11: there are 10 warehouses"},
      {"1 1-11\n", "c:1: the career needs all 10 warehouses"},
  };
  for (const auto& [text, message] : cases) {
    EXPECT_THAT([&] { ReadCampaign(text, "c"); }, testing::ThrowsMessage<ContentError>(testing::StartsWith(message)))
        << message;
  }
}

}  // namespace
}  // namespace hn
