/*
 * Plays whole deliveries with the forklift, from picking a pallet up to parking, and reads the
 * outcome from the count, arrow and reports of the test HUD. Pick and Set work the forks as a
 * player would, while Put moves a pallet directly when only its place and timing matter. The last
 * tests need no driving: they check template paths and that a level which cannot be loaded or
 * built ends in the notice scene.
 */
#include <stdexcept>

#include "engine/core/log.h"
#include "level_test.h"
#include "levels/ui_loader.h"

namespace hn {
namespace {

class DeliveryTest : public LevelTest {
protected:
  /// For pallets that a straight drive cannot bring where they are wanted.
  void Put(size_t pallet, float column, float row = 1) {
    // Columns and rows count from 1, as in the level text.
    JobPallet(pallet).SetPosition(world::PlanToWorld(column, row));
  }
};

// The pallet starts in column 4 and its place is column 6. It must leave the forks before it
// counts, and then the arrow turns from the place to the parking in column 2.
TEST_F(DeliveryTest, APalletIsLiftedDeliveredAndTheForkliftParked) {
  Start(". @> . a< . A<", "mode train_pallets");
  Pick(4);
  EXPECT_TRUE(hud->forklift->forks._hasLoadOnForks);
  ASSERT_TRUE(hud->arrow);
  EXPECT_NEAR(ColumnOf(*hud->arrow), 6, 0.01f);

  DriveTo(6 - kReach);
  driver.Wait(2);
  EXPECT_EQ(hud->count, 0) << "it is still on the forks";
  Set(6);
  EXPECT_EQ(hud->count, 1);
  EXPECT_FALSE(hud->forklift->forks._hasLoadOnForks);
  EXPECT_EQ(hud->arrow, LevelManager::Find()->_finishLocation);
  EXPECT_THAT(hud->reports, IsEmpty());

  DriveTo(2);
  EXPECT_THAT(hud->reports, ElementsAre("finished"));
}

// `offset` shifts the drop in columns, since a shelf takes the pallet a little deeper than the
// middle of its cell and the lorry and deck a little nearer. A shelf place has to be approached at
// its own height, so A3 is set at 3.
TEST_F(DeliveryTest, PalletsGoOntoEveryShelfALorryAndADeck) {
  const struct {
    const char* place;
    float height, offset;
  } cases[] = {{"A1<", 1, 0.165f}, {"A2<", 2, 0.165f}, {"A3<", 3, 0.165f}, {"T<A", 1, -0.225f}, {"MA<", 0.5f, -0.225f}};
  for (const auto& [place, height, offset] : cases) {
    SCOPED_TRACE(place);
    Start(fmt::format(". @> . a< . {}", place), "mode train_pallets\nload bricks a");
    Pick(4);
    Set(6 + offset, height);
    EXPECT_EQ(hud->count, 1);
    EXPECT_NEAR(JobPallet(0).Position().y, height, 0.02f);
  }
}

TEST_F(DeliveryTest, ALoadIsCarriedUpARamp) {
  Start(". @> . a< /> /> M M MA<", "mode train_pallets\nload drums a");
  Pick(4);
  // Height 0 is enough here because the forks are measured from the truck, which by now stands on
  // the deck itself.
  Set(9, 0);
  EXPECT_EQ(hud->count, 1);
}

TEST_F(DeliveryTest, EachPalletIsJudgedByItsOwnDwell) {
  Start(". @> . a< . A< . . B<\n. . . b< . . . . .", "mode train_pallets");
  Put(1, 6);
  driver.Wait(2);
  EXPECT_EQ(hud->count, 0) << "a stranger is not counted";
  Put(1, 6, 2);
  Put(0, 6);
  driver.Wait(1.2f);
  EXPECT_EQ(hud->count, 1) << "and does not block the place";

  Put(0, 4);
  driver.Wait(0.7f);
  Put(0, 6);
  driver.Wait(2);
  EXPECT_EQ(hud->count, 1) << "a short absence changes nothing";

  Put(0, 4);
  Put(1, 6);
  driver.Wait(1.2f);
  EXPECT_EQ(hud->count, 0) << "a stranger does not keep the delivery alive";
}

// A reversed pallet blinks for a while at its place before it vanishes. Picking up pallet 1 during
// the blink cancels it, so pallet 0 is still there four seconds later. It has to leave and come
// back for the blink to start again and run to its end.
TEST_F(DeliveryTest, ReversedPalletsVanishAndCountOnce) {
  prepare = [] { Player().settings.ChangePlayerSettings(SETTING_SKIP_PARKING, 1); };
  Start(". @> . b< . A<\n. . . a< . .", "mode train_pallets\nreversed");
  LevelManager& level = *LevelManager::Find();
  level.PickupPallet(*level._pallets[0]);
  Put(0, 6);
  driver.Wait(1.5f);
  level.PickupPallet(*level._pallets[1]);
  driver.Wait(4);
  EXPECT_TRUE(JobPallet(0).IsActive()) << "picking another cuts the blink short";

  Put(0, 4, 2);
  driver.Wait(0.2f);
  Put(0, 6);
  driver.Wait(4.6f);
  EXPECT_FALSE(JobPallet(0).IsActive());
  EXPECT_EQ(hud->count, 1);

  // The place is free again once the first pallet has vanished, so the second goes to the same
  // column 6. With parking skipped, the level finishes there.
  Pick(4);
  Set(6);
  driver.Wait(4.5f);
  EXPECT_EQ(hud->count, 2);
  EXPECT_THAT(hud->reports, ElementsAre("finished"));
}

// On the way to column 6.5 the truck crosses Q2 first, yet the count is 1, because Q2 is ignored
// until Q1 has been passed. The skip-parking setting is on but has no effect in this mode.
TEST_F(DeliveryTest, CheckpointsCountInOrderAndAlwaysEndInParking) {
  prepare = [] { Player().settings.ChangePlayerSettings(SETTING_SKIP_PARKING, 1); };
  Start(". @> . Q2 . Q1 .", "mode train_checkpoints");
  DriveTo(6.5f);
  EXPECT_EQ(hud->count, 1);
  DriveTo(4);
  driver.Wait(2);
  EXPECT_EQ(hud->count, 2);
  EXPECT_THAT(hud->reports, IsEmpty());
  DriveTo(2);
  EXPECT_THAT(hud->reports, ElementsAre("finished"));
}

TEST_F(DeliveryTest, TheLootPalletIsCollectedOnceForGood) {
  const char* rows = ". @> . L< .";
  Start(rows);
  Pick(4);
  EXPECT_THAT(hud->reports, ElementsAre("loot"));
  EXPECT_FALSE(hud->forklift->forks._hasLoadOnForks);
  // Starting the same level again shows that the find was stored with the player and not in the
  // scene.
  Start(rows);
  EXPECT_FALSE(Scenes().Find("LootPallet"));
}

// The mark after a letter decides when the object stands: `x?` is left out on easy and zen, and
// `z!` stands on hard alone. The easy time limit is twice the given 40 whatever the difficulty.
TEST_F(DeliveryTest, TheDifficultyDecidesWhatStands) {
  const struct {
    Difficulty difficulty;
    bool cone, drum, letter, poster;
  } cases[] = {{Difficulty::Normal, true, false, true, true},
               {Difficulty::Hard, true, true, true, true},
               {Difficulty::Easy, false, false, true, false},
               {Difficulty::Zen, false, false, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.difficulty));
    prepare = [&] { Player().settings.ChangePlayerSettings(SETTING_DIFFICULTY, static_cast<int>(c.difficulty)); };
    Start(". @> . x? z! * P", "mode sandbox\ntimes 40");
    EXPECT_EQ(Scenes().Find("traffic_cone") != nullptr, c.cone);
    EXPECT_EQ(Scenes().Find("trestle") != nullptr, c.drum);
    EXPECT_EQ(Scenes().Find("Letter") != nullptr, c.letter);
    EXPECT_EQ(Scenes().Find("Poster") != nullptr, c.poster);
    EXPECT_EQ(LevelManager::Find()->_finishInTimeEasyChallenge, 80);
  }
}

TEST(LevelResourcePath, NamesTheTemplate) {
  EXPECT_EQ(LevelResourcePath("4", 7), "Levels/Level_4_7");
  EXPECT_EQ(LevelResourcePath("easter", 2), "Levels_Easter/Easter_2");
  EXPECT_EQ(LevelResourcePath("training", 0), "Levels_Training/Training_0");
}

// The first case has a scene but no such level, the second has no such scene. Each has its own log
// capture, so one case cannot satisfy the other's count.
TEST_F(DeliveryTest, AMissingLevelOrWarehouseIsLoggedAndLeadsToTheNotice) {
  for (const auto& [scene, complaint] :
       {std::pair("1", "Levels/Level_1_99"), std::pair("99", "99: there is no such scene")}) {
    const log::Capture log;
    driver.LaunchInto(scene, [&] {
      Player().run._currentResourcesScene = scene;
      Player().run._currentResourcesLevel = 99;
    });
    EXPECT_TRUE(driver.WaitForScene(kLoadFailedScene, 1));
    EXPECT_GE(log.Count(complaint), 1);
  }
}

// The exception comes after a child has been added, so the loader has to cope with a half-built
// level. Its text must reach the log once.
TEST_F(DeliveryTest, ALevelThatThrowsWhileItIsBuiltLeadsToTheNotice) {
  const log::Capture log;
  driver.LaunchInto("1", [] {
    Scenes().AddTemplateSource([](std::string_view path) -> Template {
      if (path != "Levels/Level_1_98") return {};
      return [](Object& root) {
        root.AddChild("HalfBuilt");
        throw std::out_of_range("no such bay");
      };
    });
    Player().run._currentResourcesScene = "1";
    Player().run._currentResourcesLevel = 98;
  });
  EXPECT_TRUE(driver.WaitForScene(kLoadFailedScene, 1));
  EXPECT_EQ(log.Count("no such bay"), 1);
}

}  // namespace
}  // namespace hn
