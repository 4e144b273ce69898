/*
 * Earns mission tokens and spends them on power-ups, through the real screens where possible.
 * Progress and wallet are prepared before the launch, taps claim and buy, and the results are read
 * from the mission data and the visible labels. Jumps with App().Step stand in for hours of
 * waiting.
 */
#include "support/shop_play_test.h"

namespace hn {
namespace {

using MissionsTest = ShopPlayTest;

std::pair<int, int> Tokens() { return {Missions().smallTokenCount(), Missions().bigTokenCount()}; }

TEST_F(MissionsTest, APlayedLevelCompletesAMissionWhoseTokensBuyAPowerUpThatRunsOut) {
  LaunchHome([] {
    Player().wallet.AddSmallTokens(200);
    // One short of the target, so that the single level played below finishes the mission.
    Missions().Advance(MISSION_PALLETS, Missions().currentDailyMissionsDataTable[0].value1 - 1);
  });
  Taps({"Button_Play", "Button_Career", "Button_Levels", "1_1_1", "Button_Start"});
  ASSERT_TRUE(driver.WaitForScene("1"));
  Play("autopilot");
  // Starting the game again means the finished mission has to come back from the save.
  driver.Launch();

  Await("Button_License");
  Taps({"Button_License", "Button_PowerUps", "PowerUps/3", "Button_BuyPowerUp"});
  EXPECT_FALSE(Missions().powerUps.IsActive(POWERUP_MAGNET)) << "100 tokens short";
  // The claim adds the missing 100 tokens to the 200 in the wallet, and the same purchase then
  // leaves exactly none.
  Taps({"Button_BackToLicenseScreen", "Mission_0/0", "Button_PowerUps", "PowerUps/3", "Button_BuyPowerUp"});
  EXPECT_TRUE(Missions().powerUps.IsActive(POWERUP_MAGNET));
  EXPECT_EQ(Tokens(), std::pair(0, 0));
  EXPECT_FALSE(Shows("Button_BuyPowerUp"));

  Taps({"Button_BackToLicenseScreen", "Button_BackToHome"});
  EXPECT_THAT(VisibleLabels(), testing::Contains(testing::StartsWith("59:5")));
  // The power-up lasts an hour: this jump leaves less than ten seconds of it, and the ten seconds
  // waited below run past its end.
  App().Step(3590);
  EXPECT_TRUE(Shows("PowerUpGridHomeScreen/Magnet"));
  driver.Wait(10);
  EXPECT_FALSE(Shows("PowerUpGridHomeScreen/Magnet"));
  EXPECT_FALSE(Missions().powerUps.IsActive(POWERUP_MAGNET));
}

TEST_F(MissionsTest, EachRewardIsPaidOnceAndTheNextDayBringsNewMissions) {
  LaunchHome([] {
    for (int slot = 0; slot < kAllDailySlot; ++slot) Missions().CompleteDailyMission(slot);
    Missions().CompleteWeeklyMission();
  });
  Taps({"Button_License", "Mission_0/0", "Mission_1/1", "Mission_2/2"});
  // The last tile appears only once the four missions before it have been claimed, so it must
  // still be missing after three.
  EXPECT_FALSE(Shows("Mission_4/4"));
  Taps({"Mission_3/3", "Mission_4/4"});
  EXPECT_EQ(Tokens(), std::pair(900, 100));
  const Object& banner = *Menu().licence.view._taskCompletedWidget;
  EXPECT_TRUE(banner.IsActive());
  driver.Wait(2);
  EXPECT_FALSE(banner.IsActive()) << "The banner leaves by itself";

  Missions().ClaimWeeklyMission();  // The button still shows.
  Taps({"Button_ClaimWeekly"});
  EXPECT_EQ(Tokens(), std::pair(900, 100));

  // A jump of 24 hours always lands on the next date, whatever the time of day.
  App().Step(24 * 3600);
  driver.Wait(0.5f);
  EXPECT_TRUE(Says("0/4"));
  Missions().CompleteWeeklyMission();
  Taps({"Button_BackToHome", "Button_License", "Button_ClaimWeekly"});
  EXPECT_EQ(Tokens(), std::pair(900, 600));
}

TEST_F(MissionsTest, APowerUpIsNotSoldForTokensThatAreGone) {
  LaunchHome([] { Player().wallet.AddSmallTokens(600); });
  Taps({"Button_License", "Button_PowerUps"});
  // Taken while the screen is already open, so the purchase has to check the wallet and not what
  // the screen read earlier.
  Player().wallet.AddSmallTokens(-1);
  Taps({"Button_BuyPowerUp"});
  EXPECT_FALSE(Missions().powerUps.IsActive(POWERUP_DOUBLE_CASH));
  EXPECT_EQ(Tokens().first, 599);
}

}  // namespace
}  // namespace hn
