/*
 * Plays the special modes to their end: rodeo, bowling, basketball, stacking, survival and random
 * deliveries. The fixtures build a level from a few rows of text, act through the forklift or the
 * mode's manager, and compare the HUD's count and its list of reports. Comparing the whole list
 * also shows that an ending is reported once. Survival rounds have to be started by hand after the
 * level is up, and the waits follow the fall of the pallets.
 */
#include <set>

#include "level_test.h"
#include "levels/props/time_penalty_on_collision.h"
#include "levels/rodeo/rodeo_level_manager.h"
#include "levels/survival/survival_manager.h"
#include "player/player_data_manager.h"

namespace hn {
namespace {

using testing::StartsWith;

class RodeoTest : public LevelTest {};

// Setting the pallet down at column 6 does nothing at first, as Q1 has not been passed. With the
// truck at 7.5 the pallet is 0.53 columns ahead, at about 8, right on the checkpoint.
TEST_F(RodeoTest, ThePalletMustPassTheCheckpointsBeforeItsPlaceCounts) {
  Start(". @> . a< . A< . Q1 .", "mode rodeo\ntimes 30");
  Pick(4);
  Set(6);
  EXPECT_THAT(hud->reports, IsEmpty());
  Pick(6);
  DriveTo(7.5f);
  Set(6);
  EXPECT_THAT(hud->reports, ElementsAre("finished"));
}

TEST_F(RodeoTest, APersonOrAZoneFailsTheRunOnce) {
  for (const char* hazard : {"w", "Z"}) {
    SCOPED_TRACE(hazard);
    Start(fmt::format(". @> . {} . . a< . A<", hazard), "mode rodeo\ntimes 30");
    DriveTo(5.5f);
    EXPECT_THAT(hud->reports, ElementsAre(StartsWith("failed by")));
  }
}

TEST_F(RodeoTest, DrivingPastAPersonFailsNothing) {
  Start(". @> . . . a< . A<\n. . . . . . . .\n. . . . w^ . . .", "mode rodeo\ntimes 30");
  DriveTo(5.5f);
  EXPECT_THAT(hud->reports, IsEmpty());
}

// The first push has to fell at least two of the six pins, as the exact number depends on the
// collisions. Driving through the rest must then give exactly 6, so pins that had already fallen
// are not counted again.
TEST_F(RodeoTest, ABowledBallFellsPinsThatCountOnceEach) {
  Start(". @> . . . . . . . . . .", R"(mode bowling
        times 30
        put bowling_ball 4,1
        put bowling_pin 8,1
        put bowling_pin 8.4,0.9
        put bowling_pin 8.4,1.15
        put bowling_pin 8.8,0.8
        put bowling_pin 8.8,1.05
        put bowling_pin 8.8,1.3)");
  driver.Wait(3);
  EXPECT_EQ(hud->count, 0);
  DriveTo(6.5f, 4);
  driver.Wait(4);
  EXPECT_GE(hud->count, 2);
  DriveTo(10, 3);
  EXPECT_EQ(hud->count, 6);
}

class BasketballTest : public LevelTest {
protected:
  // The ball is in column 4 and the hoop in column 8. The forks are turned before they are lifted,
  // and 1.8 is the height at which the ball is carried to the hoop or dropped.
  void LiftTheBall() {
    Start(". @> . (< . . . )< .", "mode basketball\ntimes 30\nkey ( basketball\nkey ) basket_hoop");
    DriveTo(4 - kReach);
    hud->forklift->forks.ToggleRotation();
    driver.Wait(1);
    LiftTo(1.8f);
  }

  void TipTheForks() {
    hud->forklift->forks.ToggleRotationFront();
    driver.Wait(8);
  }
};

TEST_F(BasketballTest, TheBallIsCarriedOnTheForksAndTippedIntoTheHoop) {
  LiftTheBall();
  DriveTo(7.05f);
  EXPECT_THAT(hud->reports, IsEmpty());
  TipTheForks();
  EXPECT_EQ(hud->count, 1);
  EXPECT_THAT(hud->reports, ElementsAre("finished"));
}

TEST_F(BasketballTest, ADroppedBallFailsOnceAndBounces) {
  LiftTheBall();
  hud->forklift->forks.ToggleRotationFront();
  ASSERT_TRUE(driver.WaitUntil([&] { return hud->finished; }, 8));
  // Shortly after the failure the ball must be well off the ground again, which shows the bounce.
  // The three seconds that follow give it time to hit the ground again without a second report.
  driver.Wait(0.3f);
  EXPECT_GT(Scenes().Find("Basketball")->Position().y, 0.7f);
  driver.Wait(3);
  EXPECT_THAT(hud->reports, ElementsAre("failed by Basketball"));
}

// Each tote adds 0.75 of height, so pallet 2 is set down at 1.5 and pallet 4 at 3. The count goes
// from 0 straight to 2, as a lone pallet on the floor is no stack.
TEST_F(RodeoTest, FivePalletsStackAndCountOnlyWhenLetGo) {
  Start(". @> . a< . b< . . . . .\n. . . . . . . . . . .\n. . . . . . . . c< d< e<",
        "mode stacking\ntimes 30\nloads tote");
  Pick(4);
  LiftTo(1);
  DriveTo(6 - kReach);
  driver.Wait(1.5f);
  EXPECT_EQ(hud->count, 0) << "a pallet on the forks is no level";
  Set(6, 0.75f);
  driver.Wait(1.1f);
  EXPECT_EQ(hud->count, 2);

  for (const size_t next : {2, 3, 4}) {
    // Set leaves the front axle at about column 4.8, so the truck must back away before the next
    // pallet is put down in column 4.
    DriveTo(2.5f);
    JobPallet(next).SetPosition(world::PlanToWorld(4, 1));
    Pick(4);
    Set(6, 0.75f * static_cast<float>(next));
    driver.Wait(1.1f);
    EXPECT_EQ(hud->count, static_cast<int>(next) + 1);
  }
  EXPECT_THAT(hud->reports, ElementsAre("finished"));
}

// StackCount remembers the last height, so the order of these calls matters. An unchanged height
// reports nothing, and falling from 4 to 2 gives two entries that both carry the new height.
TEST(StackCount, FollowsTheStackDown) {
  StackCount count;
  for (const int level : {2, 3, 4}) EXPECT_THAT(count.Update({.standing = level}), ElementsAre(level));
  EXPECT_THAT(count.Update({.standing = 4}), IsEmpty());
  EXPECT_THAT(count.Update({.standing = 2}), ElementsAre(2, 2));
  EXPECT_THAT(count.Update({.standing = 3}), ElementsAre(3));
}

class SurvivalTest : public LevelTest {
protected:
  using LevelTest::LevelTest;

  // The manager exists only once the scene has been launched, so Start has to come first.
  void StartRounds(std::string_view rows, std::string_view rounds) {
    Start(rows, fmt::format("mode survival\nrounds {}", rounds));
    Survival().StartFirstDeliery();
  }
  static SurvivalManager& Survival() { return *Scenes().FindComponent<SurvivalManager>(); }
};

// The pallet comes down in column 4 some time between 9.5 and 12.5 seconds. It is then moved to
// column 7 and the truck stops at 2.8, which leaves the landing place free for the second round
// and stays short of the parking in column 2.
TEST_F(SurvivalTest, RoundsRunUntilParkingWhileTheLandingPlaceIsKeptClear) {
  StartRounds(". @> . V< . . . .", "1x20 1x20");
  driver.Wait(9.5f);
  EXPECT_EQ(hud->count, 0);
  driver.Wait(3);
  Pick(4);
  Set(7);
  DriveTo(2.8f);
  driver.Wait(15);
  EXPECT_THAT(hud->reports, ElementsAre("landed", "between rounds"));

  Survival().StartNextDelivery();
  driver.Wait(15.5f);
  EXPECT_EQ(hud->count, 2);
  DriveTo(2);
  EXPECT_EQ(hud->reports.back(), "finished");
}

// Two places with two pallets and then one each make 2 * (2 + 1) = 6. The first round's four come
// down, the upper ones on the lower, and that failure keeps the second round from being offered.
TEST_F(SurvivalTest, APalletThatLandsOnAnotherFailsAndNothingFollows) {
  StartRounds(". @> . V . V", "2x3 1x3");
  EXPECT_EQ(Survival()._totalPalletsCount, 6);
  driver.Wait(25);
  EXPECT_EQ(hud->count, 4);
  EXPECT_THAT(hud->reports, testing::Contains("failed by Pallet"));
  EXPECT_THAT(hud->reports, testing::Not(testing::Contains("between rounds")));
}

// The truck waits under the landing place, so the pallet meets it before the ground and the first
// report is a failure, not a landing.
TEST_F(SurvivalTest, APalletTouchedInTheAirFails) {
  StartRounds(". @> . V .", "1x20");
  DriveTo(4.3f);
  driver.Wait(8);
  ASSERT_FALSE(hud->reports.empty());
  EXPECT_EQ(hud->reports.front(), "failed by Pallet");
}

TEST_F(SurvivalTest, TheLootPalletWaitsOutOfSightAndComesDownWithTheSecondRoundUnlessFound) {
  for (const bool found : {false, true}) {
    SCOPED_TRACE(found);
    StartRounds(". @> . . V< . . L .", "1x20 1x20");
    // The find is recorded after the level has been built, so the decision must be made when the
    // loot would drop. The case without a find runs first, so this record cannot affect it.
    if (found) Player().progress.ChangeLevelLootPalletProgress(Player().run.LevelId(), 1);
    const Object& loot = *LevelManager::Find()->_lootbox;
    // Its resting place is noted before the drop, while the pallet is still hidden there.
    const Vec3 place = loot.Position();
    driver.Wait(12);
    EXPECT_FALSE(loot.IsActive()) << "not with the first round";

    Survival().StartNextDelivery();
    driver.Wait(9.2f);
    EXPECT_EQ(loot.IsActive(), !found);
    EXPECT_EQ(std::ranges::count(hud->reports, "loot dropped"), found ? 0 : 1);
    if (found) continue;
    EXPECT_GT(loot.Position().y, place.y + 1) << "it falls from above";
    driver.Wait(3);
    EXPECT_LT(glm::distance(loot.Position(), place), 0.3f);
  }
}

class DeveloperSurvivalTest : public SurvivalTest {
protected:
  DeveloperSurvivalTest() : SurvivalTest({.developer = true}) {}
};

// R has to bring the truck back to where it started, and N ends the rounds before a pallet has
// landed, which opens the parking with a count of 0.
TEST_F(DeveloperSurvivalTest, KeysPutTheForkliftBackAndEndTheRounds) {
  StartRounds(". @> . . V< . . .", "3x20 3x20");
  const Vec3 start = Truck().Position();
  DriveTo(3.5f);
  driver.Press(Key::R);
  driver.Wait(0.2f);
  EXPECT_LT(glm::distance(Truck().Position(), start), 0.05f);

  driver.Press(Key::N);
  driver.Wait(7);
  EXPECT_TRUE(LevelManager::Find()->_finishLocation->IsActive()) << "the rounds are over";
  EXPECT_EQ(hud->count, 0);
  DriveTo(2);
  EXPECT_THAT(hud->reports, ElementsAre("finished"));
}

TEST_F(LevelTest, ARandomDeliveryDrawsDistinctSlotsAndCanBeDelivered) {
  std::set<std::vector<float>> draws;
  for (int run = 0; run < 4; ++run) {
    // Seeding before the scene is built makes each of the four draws repeatable.
    prepare = [&] { App().random = Random(run); };
    Start(R"(. @> . p< . . q<
             . .  . p< . . q<
             . .  . p< . . q<
             * *  * *  * . .
             x x  x y  y o? z?)",
          "mode random\nloads cartons crate\ndraw pallets 3-3 cones 2-2 trips 1-1 extras 1-1");
    const LevelManager& level = *LevelManager::Find();
    ASSERT_EQ(level._pallets.size(), 3u);
    std::vector<float> rows;
    for (size_t i = 0; i < 3; ++i) {
      // All three pallet slots are used in every run, so the draws differ in which place each
      // pallet is paired with. The row distance shows that, and it must be read before the pallet
      // is moved.
      rows.push_back(JobPallet(i).Position().z - level._palletsDeliveryLocations[i]->Position().z);
      JobPallet(i).SetPosition(level._palletsDeliveryLocations[i]->Position());
    }
    draws.insert(rows);
    driver.Wait(1.5f);
    EXPECT_EQ(hud->count, 3);
    // Two cones, one trip and one extra make the four penalties.
    EXPECT_EQ(Scenes().FindComponents<TimePenaltyOnCollision>().size(), 4u);
    EXPECT_EQ(Scenes().FindComponents<CollectibleObject>().size(), 4u);
  }
  // A single pairing for all four seeds would mean that the seed is not used.
  EXPECT_GT(draws.size(), 1u);
}

}  // namespace
}  // namespace hn
