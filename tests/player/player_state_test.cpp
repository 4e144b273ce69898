#include "player/player_state.h"

#include <gtest/gtest.h>

#include <climits>

#include "player/campaign.h"

namespace hn {
namespace {

TEST(Wallet, CountersStopAtBothEnds) {
  Wallet wallet;
  for (int i = 0; i < 2; ++i) {
    wallet.AddCash(INT_MAX);
    wallet.AddLetters(INT_MAX);
    wallet.AddExperience(INT_MAX);
    wallet.AddSmallTokens(INT_MAX);
    wallet.AddBigTokens(INT_MAX);
    wallet.AddPalletsDelivered(INT_MAX);
  }
  wallet.SubstractCash(INT_MIN);
  for (int counter : {wallet.playerCash, wallet.playerLetters, wallet.playerExperience, wallet.SmallTokenCount(),
                      wallet.BigTokenCount(), wallet._totalPalletsDelivered}) {
    EXPECT_EQ(counter, INT_MAX);
  }

  wallet.playerCash = 300;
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
  for (int id : {-1, kLevelIdCount, 400}) {
    progress.ChangeLevelProgress(id, 3);
    EXPECT_EQ(progress.GetLevelProgress(id), 0);
    EXPECT_EQ(progress.GetLevelLootPalletProgress(id), 1);
  }
}

TEST(Inventory, ForkliftsHaveTheirOwnSlotsAndUnknownItemsReadAsTheDefault) {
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
    EXPECT_EQ(items.GetCurrentForkliftType() | items.GetCurrentDriver() | items.GetForkliftPaint(3) |
                  items.GetForkliftDecal(3),
              0);
  }
}

TEST(PlayerSettings, HydraulicsSpeedSnapsToItsSteps) {
  PlayerSettings settings;
  for (const auto& [asked, stored] : {std::pair{62, 60}, {63, 65}, {200, 125}, {28, 30}}) {
    settings.ChangeHydraulicsSpeedPercent(asked);
    EXPECT_EQ(settings.GetHydraulicsSpeedPercent(), stored);
  }
  settings.ChangeHydraulicsSpeedStep(-7);
  EXPECT_EQ(settings.GetHydraulicsSpeedPercent(), 30);
  settings.ChangePlayerSettings(SETTING_HYDRAULICS_SPEED, 27);
  settings.ChangeHydraulicsSpeedStep(-7);
  EXPECT_EQ(settings.GetHydraulicsSpeedPercent(), 95);
}

TEST(Campaign, PlayOrderAndLootScaleDiffer) {
  const std::tuple<int, int, int> cases[] = {{1, 1, 1},      {256, 14, 98}, {9, 15, 9},
                                             {270, 62, 112}, {201, 63, 43}, {250, 112, 92}};
  for (const auto& [id, position, lootNumber] : cases) {
    EXPECT_EQ(GetLinearIndex(id), position) << id;
    EXPECT_EQ(LootLevelNumber(id), lootNumber) << id;
  }
  EXPECT_EQ(WarehouseLevels(1)[8], (LevelRef{1, 9, 251}));
  EXPECT_TRUE(WarehouseLevels(11).empty());
  EXPECT_FALSE(CampaignIndex(100));
}

}  // namespace
}  // namespace hn
