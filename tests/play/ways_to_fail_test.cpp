/*
 * Plays one short level for each way of losing and checks that the level's own verdict is on
 * screen, that it ended once, and that it earned no pass. Each row of a table gives a level drawn
 * as text, its settings and how long the pedal is held. One loop then builds the level, launches
 * into it, starts it, drives, waits and reads the labels before quitting.
 */
#include "engine/audio/audio.h"
#include "engine/ui/localization.h"
#include "levels/delivery/delivery_flow.h"
#include "player/player_data_manager.h"
#include "support/play_test.h"
#include "support/test_level.h"

namespace hn {
namespace {

using WaysToFailTest = PlayTest;

TEST_F(WaysToFailTest, EachEndsTheLevelOnceWithItsOwnScreen) {
  struct Mode {
    const char* scene;
    int id;
    const char* verdict;
  };
  const Mode rodeo{"rodeo", 173, "Hud_FailedRodeo"}, survival{"survival", 181, "Hud_FailedSurvival"},
      training{"training", 114, "TrainingFailedLabel"};
  // Each is played by holding the pedal down for `seconds`.
  const struct {
    const char* what;
    Mode mode;
    const char *rows, *settings;
    float seconds;
  } cases[] = {
      {"a person", rodeo, ". @> . . w . . a< . A<", "mode rodeo\ntimes 30", 3},
      {"a zone", rodeo, ". @> . . Z . . a< . A<", "mode rodeo\ntimes 30", 3},
      {"the ball", rodeo, ". @> . . ( . .\n. . . . . . )",
       "mode basketball\ntimes 30\nkey ( basketball\nkey ) basket_hoop", 5},
      {"a pallet in the air", survival, ". @> . V .", "mode survival\nrounds 2x20", 3},
      {"a pallet on another", survival, ". @> . . V . V", "mode survival\nrounds 2x3", 0},
      {"the time", training, ". @> . a< . . . A<", "mode train_time\ntimes 2", 8},
      {"a crash", training, ". @> . a< . x . A<", "mode train_crashes", 8},
  };
  for (const auto& way : cases) {
    SCOPED_TRACE(way.what);
    const auto level = MakeTestLevel(way.rows, way.settings);
    int endings = 0;
    driver.LaunchInto("Test", [&] {
      Player().run._currentResourcesScene = way.mode.scene;
      Player().run._currentLevel = way.mode.id;
      Player().settings.ChangePlayerSettings(SETTING_SFX_LEVEL, 10);
      Scenes().Register("Test", [&] { world::BuildLevelScene(*level); });
      // A clip counts when its name begins with "level_", so a level that ended twice would leave
      // 2 here instead of 1.
      Audio().played.Subscribe([&](std::string_view clip, float) { endings += clip.starts_with("level_"); });
    });
    driver.Wait(1);
    driver.Tap("Button_Start");
    driver.Wait(0.5f);
    // With 0 seconds the truck is not driven at all, and that row is lost during the waits alone.
    if (way.seconds > 0) driver.Press(Key::W, way.seconds);
    if (way.mode.id == training.id) {
      // The pallet has been shoved to the wall, just past its place; parking follows.
      DeliveryFlow& flow = *DeliveryFlow::Find();
      driver.Press(Key::S, 2);
      flow._pallets[0]->Owner().SetPose(flow._palletsDeliveryLocations[0]->Position(), kNoRotation);
      driver.Press(Key::S, 6);
    }
    driver.Wait(18);
    EXPECT_THAT(VisibleLabels(), testing::Contains(Localize(way.mode.verdict)));
    EXPECT_EQ(endings, 1);
    // Progress is a whole number, so below 1 admits nothing above 0, while the training level may
    // also read 1.
    EXPECT_LT(Player().progress.GetLevelProgress(way.mode.id), way.mode.id == training.id ? 2 : 1);
    driver.Quit();
  }
}

}  // namespace
}  // namespace hn
