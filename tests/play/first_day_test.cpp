#include "support/level_play_test.h"

namespace hn {
namespace {

using FirstDayTest = LevelPlayTest;

std::vector<int> Unlocks() {
  std::vector<int> values;
  for (int id = 0; id < kItemIdCount; ++id) values.push_back(Player().items.GetItemUnlockData(id));
  return values;
}

std::vector<std::string> EventsIn(const log::Capture& log) {
  constexpr std::string_view kMark = "[Analytics CALL] ";
  std::vector<std::string> events;
  for (const std::string& line : log.lines) {
    if (line.starts_with(kMark)) events.push_back(line.substr(kMark.size()));
  }
  return events;
}

TEST_F(FirstDayTest, FromAnEmptyFolderThroughTheTutorialToThreeStarsLootAndDoubleCash) {
  const log::Capture log;
  driver.Launch();
  TapWhenShown("Button_SoundOn");
  Play("autopilot");
  TapWhenShown("Button_Continue");
  Await("Button_Start");
  Play("autopilot");

  const auto itemsBeforeLoot = Unlocks();
  const int cashBeforeLoot = Cash();
  OpenLootBox();
  EXPECT_TRUE(Cash() > cashBeforeLoot || Unlocks() != itemsBeforeLoot);

  const int doubled = Cash() + 938 + Hud().challenges._cashEarnedForChallenges;
  AwaitAd();
  TapWhenShown("Button_DoubleCash");
  TapWhenShown("Button_CollectAdReward");
  Await("Button_Continue");
  const auto items = Unlocks();
  std::vector<std::string> funnel = EventsIn(log);

  Enter("2");
  EXPECT_EQ(Player().progress.GetLevelProgress(0), 1);
  EXPECT_EQ(Player().progress.GetLevelProgress(1), 3);
  EXPECT_EQ(Cash(), doubled);
  EXPECT_EQ(Player().wallet.playerExperience, 1 + 10);
  EXPECT_EQ(Unlocks(), items);

  std::erase_if(funnel,
                [](const std::string& name) { return !name.starts_with("tutorial_") && !name.starts_with("level_"); });
  EXPECT_THAT(funnel, testing::ElementsAre(
                          "tutorial_level_start", "tutorial_welcome_scheduled", "tutorial_welcome_showpopup_called",
                          "tutorial_welcome_seen", "tutorial_controls_unlocked", "tutorial_basic_controls_seen",
                          "tutorial_first_input", "tutorial_lift_forks_seen", "tutorial_pallet_picked",
                          "tutorial_pallet_delivered", "tutorial_level_complete", "tutorial_summary_seen",
                          "tutorial_continue_to_level_1_clicked", "level_start", "level_first_input", "level_progress",
                          "level_progress", "level_complete"));
}

TEST_F(FirstDayTest, APalletSetDownNearItsSpotIsCalledNearlyAndOneFarFromItIsFetched) {
  Enter("tutorial");
  TapWhenShown("Button_SoundOn");
  TapWhenShown("Button_UseButtons");
  Await("Button_Left");
  LevelManager& manager = *Hud().level._lm;
  palletBase& pallet = *manager._pallets.front();
  Object& spot = *manager._palletsDeliveryLocations.front();
  const Vec3 start = pallet.Owner().Position();
  const auto hint = [] { return std::string(Hud().hints.view.text->Key()); };

  // As the pallet reports a lift; carried over the spot, it is to be lowered.
  Truck().forks.SetHasLoadOnForks(true);
  manager.PickupPallet(pallet);
  pallet.Owner().SetPosition(spot.Position() + kUp * 0.4f);
  driver.Wait(0.1f);
  EXPECT_EQ(hint(), "Tutorial_Hint_Lower");

  // Set down a cell short of it.
  Truck().forks.SetHasLoadOnForks(false);
  manager.DropPallet(pallet);
  pallet.Owner().SetPosition(spot.Position() + glm::normalize(start - spot.Position()) * 2.0f);
  driver.Wait(0.5f);
  EXPECT_EQ(hint(), "Tutorial_Hint_Nearly");
  EXPECT_EQ(Hud().arrow._directionalArrowTarget, &spot);

  // Slid off the forks far from it, it has to be fetched: the arrow goes to the pallet.
  pallet.Owner().SetPosition(spot.Position() + glm::normalize(start - spot.Position()) * 5.0f);
  driver.Wait(0.2f);
  EXPECT_EQ(hint(), "Tutorial_Hint_Lift");
  EXPECT_EQ(Hud().arrow._directionalArrowTarget, &pallet.Owner());

  pallet.Owner().SetPosition(spot.Position());
  driver.Wait(1.5f);
  EXPECT_EQ(Hud().tally._totalPalletsDelivered, 1);
  EXPECT_EQ(hint(), "Tutorial_Hint_Leave");
}

}  // namespace
}  // namespace hn
