/*
 * Lets the autopilot play trial levels read from fixture files and checks that it finishes them,
 * or says why it could not. The fixture prepares a save, registers a scene built from the level
 * text and launches straight into it; PlayLevel or a script then drives. One test leaves the
 * driving aside and asks the traffic logic directly about a walker it has watched, and the last
 * goes through the game from its first launch.
 */
#include "playtest/autopilot/autopilot.h"

#include <fstream>

#include "content/world/world.h"
#include "levels/ambience/human_animated_base.h"
#include "player/items.h"
#include "player/player_data_manager.h"
#include "playtest/autopilot/driving/traffic.h"
#include "support/play_test.h"
#include "support/test_run.h"

namespace hn {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

// Reads the whole fixture as text. A file that cannot be opened gives an empty string, not an
// error.
std::string Trial(const std::string& name) {
  std::ostringstream text;
  text << std::ifstream(FixturePath("play/trials/" + name + ".level")).rdbuf();
  return text.str();
}

class AutopilotTest : public PlayTest {
protected:
  // The addition is appended to the level text, so a test can alter a trial without a fixture of
  // its own. The save is prepared before the launch, with the forklift bought first and then
  // selected.
  void Launch(const std::string& name, int forklift = 0, const std::string& addition = {}) {
    const std::string level = Trial(name) + addition;
    driver.PrepareSave([&] {
      Player().items.ChangeUnlockData(kForklifts.Id(forklift), kItemBought);
      Player().items.ChangeCurrentCustomization(kSlotForklift, forklift);
      Player().settings.ChangePlayerSettings(SETTING_SKIP_PARKING, 0);
    });
    driver.LaunchInto("Trial", [&] {
      const bool survival = name == "survival" || name == "chutes";
      // The survival and chutes trials take the survival resources, winter its own, and the rest
      // those of level 1.
      Player().run._currentResourcesScene = survival ? "survival" : name == "winter" ? name : "1";
      Player().run._currentResourcesLevel = Player().run._currentLevel = 1;
      // The text is captured by value, since the registered builder may be called after Launch has
      // returned.
      Scenes().Register("Trial", [level] { world::BuildLevelScene(world::Level(level, "trial")); });
    });
  }
};

// The parameters are the trial's name and the forklift's index. Eleven trials with three forklifts
// make 33 cases.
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
                           // Gives names such as shelves_0; GoogleTest accepts only letters,
                           // digits and underscores here.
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
  // Both parts must stand in the same problem, so the pallet is named together with the pillar put
  // next to it.
  EXPECT_THAT(played.problems, Contains(AllOf(HasSubstr("Pallet at 9,1"), HasSubstr("at 9,2"))));
}

// A walker who pauses at the end of his beat walks into a truck that has stopped across his way back, so the truck
// waits for him rather than cross it as his pause runs out. Beside his way, it only passes him.
TEST_F(AutopilotTest, WaitsForAWalkerAboutToTurnBackRatherThanCrossHisWay) {
  Launch("lanes");
  const HumanAnimatedBase* walker = nullptr;
  // Looks for a walker with a beat of two points who pauses at the second one. If several fit, the
  // last one found is used.
  for (const auto* candidate : Scenes().FindComponents<HumanAnimatedBase>()) {
    if (candidate->_waypoints.size() == 2 && candidate->_waypoints[1]->_walkPointWaitTime > 0) walker = candidate;
  }
  ASSERT_NE(walker, nullptr);
  const Vec2 end = autopilot::Flat(walker->_waypoints[1]->Owner().Position());
  // `back` is the unit direction from the pausing end to the start of the beat, and `across` is at
  // right angles to it on the ground.
  const Vec2 back = glm::normalize(autopilot::Flat(walker->_waypoints[0]->Owner().Position()) - end);
  const Vec2 across(back.y, -back.x);
  const auto at = [&] { return autopilot::Flat(walker->_BaseTransform->Position()); };

  autopilot::Traffic traffic;
  // Traffic is shown each frame as it passes, so it has followed the walker up to the moment it is
  // asked.
  const auto frame = [&] {
    driver.Frames();
    traffic.Watch(Driver::kFrame);
  };
  // The limit is 2400 frames, 40 seconds at 60 a second. The assertion after the loop tells an
  // arrival from running out of time.
  for (int frames = 0; frames < 40 * 60 && glm::distance(at(), end) > 0.5f; ++frames) frame();
  ASSERT_LE(glm::distance(at(), end), 0.5f);
  // Half a second into a pause of three.
  for (int frames = 0; frames < 30; ++frames) frame();

  // 10 m at 1.5 m/s, with `through` in the middle.
  const auto drive = [](Vec2 through, Vec2 direction) {
    std::vector<autopilot::Follower::Mark> marks;
    // The drive starts 5 m before `through` and reaches it after 5 / 1.5, about 3.3 seconds. The
    // walker has 2.5 seconds of pause left, so he would be walking again by then.
    for (float along = 0; along <= 10; along += 0.1f) {
      marks.push_back({.pose = {through + direction * (along - 5), autopilot::HeadingOf(direction)},
                       .along = along,
                       .seconds = along / 1.5f});
    }
    return marks;
  };
  const autopilot::Footprint truck{{{-0.6f, -2.1f, 1.2f, 2.6f}, {-0.3f, 0.5f, 0.6f, 1.1f}}};
  // The first drive crosses his way 1.4 m from where he stands. The second runs parallel to it,
  // 1.2 m to the side, and need not wait.
  EXPECT_TRUE(traffic.MustGiveWay(truck, drive(at() + back * 1.4f, across)));
  EXPECT_FALSE(traffic.MustGiveWay(truck, drive(at() + across * 1.2f, -back)));
}

TEST_F(AutopilotTest, TakesOverFromATouchPlayer) {
  Launch("checkpoints");
  Play("wait 1; tap Button_Start; wait 2; key W 0.5; autopilot");
}

TEST_F(AutopilotTest, LeadsANewPlayerFromTheFirstLaunchThroughTheFirstLevel) {
  driver.Launch();
  Play("autopilot; wait 5; tap Button_Continue; wait 2; autopilot");
  // Launching again before the check means the three stars have to come from the stored save.
  driver.Launch();
  EXPECT_EQ(Player().progress.GetLevelProgress(1), 3);
}

}  // namespace
}  // namespace hn
