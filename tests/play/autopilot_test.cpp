#include "playtest/autopilot/autopilot.h"

#include <fstream>

#include "content/world/world.h"
#include "player/items.h"
#include "player/player_data_manager.h"
#include "support/play_test.h"
#include "support/test_run.h"

namespace hn {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

std::string Trial(const std::string& name) {
  std::ostringstream text;
  text << std::ifstream(FixturePath("play/trials/" + name + ".level")).rdbuf();
  return text.str();
}

class AutopilotTest : public PlayTest {
protected:
  void Launch(const std::string& name, int forklift = 0, const std::string& addition = {}) {
    const std::string level = Trial(name) + addition;
    driver.PrepareSave([&] {
      Player().items.ChangeUnlockData(kForklifts.Id(forklift), kItemBought);
      Player().items.ChangeCurrentCustomization(kSlotForklift, forklift);
      Player().settings.ChangePlayerSettings(SETTING_SKIP_PARKING, 0);
    });
    driver.LaunchInto("Trial", [&] {
      const bool survival = name == "survival" || name == "chutes";
      Player().run._currentResourcesScene = survival ? "survival" : name == "winter" ? name : "1";
      Player().run._currentResourcesLevel = Player().run._currentLevel = 1;
      Scenes().Register("Trial", [level] { world::BuildLevelScene(world::Level(level, "trial")); });
    });
  }
};

class AutopilotTrial : public AutopilotTest, public testing::WithParamInterface<std::tuple<std::string, int>> {};

TEST_P(AutopilotTrial, IsFinishedCleanly) {
  Launch(std::get<0>(GetParam()), std::get<1>(GetParam()));
  const Playthrough played = PlayLevel(driver);
  EXPECT_THAT(played.problems, IsEmpty());
  EXPECT_TRUE(played.finished);
  EXPECT_EQ(played.crashes, 0);
}

// The first forklift, the longest and the reach truck.
INSTANTIATE_TEST_SUITE_P(Each, AutopilotTrial,
                         testing::Combine(testing::Values("shelves", "yard", "doors", "belts", "reversed", "lanes",
                                                          "survival", "chutes", "random", "checkpoints", "corridor"),
                                          testing::Values(0, 2, 4)),
                         [](const auto& info) {
                           return fmt::format("{}_{}", std::get<0>(info.param), std::get<1>(info.param));
                         });

TEST_F(AutopilotTest, RollsTheSnowballAndCracksTheNutcrackers) {
  Launch("winter");
  const Playthrough played = PlayLevel(driver);
  EXPECT_THAT(played.problems, IsEmpty());
  EXPECT_GT(played.snowball, 6);
  EXPECT_EQ(Player().progress.GetChallenge_3_Progress(1), 1);
}

TEST_F(AutopilotTest, NamesWhatBlocksAPallet) {
  Launch("lanes", 0, "put pillar 9,2\n");
  const Playthrough played = PlayLevel(driver);
  EXPECT_FALSE(played.finished);
  EXPECT_THAT(played.problems, Contains(AllOf(HasSubstr("Pallet at 9,1"), HasSubstr("at 9,2"))));
}

TEST_F(AutopilotTest, TakesOverFromATouchPlayer) {
  Launch("checkpoints");
  Play("wait 1; tap Button_Start; wait 2; key W 0.5; autopilot");
}

TEST_F(AutopilotTest, LeadsANewPlayerFromTheFirstLaunchThroughTheFirstLevel) {
  driver.Launch();
  Play("autopilot; wait 5; tap Button_Continue; wait 2; autopilot");
  driver.Launch();
  EXPECT_EQ(Player().progress.GetLevelProgress(1), 3);
}

}  // namespace
}  // namespace hn
