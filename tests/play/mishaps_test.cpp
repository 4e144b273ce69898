/*
 * Plays on while something outside the game goes wrong: writes that fail, lost focus, a resized
 * window, an unplugged pad. The first two tests quit the game under the fault and then look for it
 * in the captured log. The last judges a stuck control by the truck's speed as well as by what the
 * HUD reports.
 */
#include <sys/resource.h>

#include <csignal>

#include "support/level_play_test.h"

namespace hn {
namespace {

/// While it lives, no file can grow.
class FullDisk {
public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &_usual);
    // The hard limit stays as it was, because an unprivileged process could not raise it again
    // afterwards.
    const rlimit none{0, _usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &_usual);
    std::signal(SIGXFSZ, _handler);
  }

private:
  rlimit _usual{};
  // A write past the limit raises SIGXFSZ, which by default ends the process. This initialiser
  // runs before the constructor's body, so the signal is already ignored when the limit drops and
  // the write fails with an error instead.
  void (*_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

using MishapsTest = LevelPlayTest;

TEST_F(MishapsTest, AFullDiskIsLoggedPlayGoesOnAndTheOldSaveStays) {
  const log::Capture log;
  driver.PrepareSave([] { Player().wallet.playerCash = 777; });
  {
    const FullDisk full;
    Enter("1");
    Play("autopilot; wait 5");
    EXPECT_GT(Cash(), 777);
    // Quitting inside the block keeps the limit in force for whatever is written on the way out.
    driver.Quit();
  }
  EXPECT_GT(log.Count("File too large"), 0);
  driver.Launch();
  EXPECT_EQ(Cash(), 777);
}

TEST(Mishaps, ADataFolderThatCannotBeWrittenIsLoggedAndPlayGoesOn) {
  const log::Capture log;
  // Nobody can create a folder under /proc, not even root, so the failure does not depend on who
  // runs the test.
  Driver driver({.dataDir = "/proc/hollinar"});
  driver.Launch();
  ASSERT_TRUE(driver.WaitForScene("0"));
  RunScript(driver, "wait 1; autopilot");
  driver.Quit();
  EXPECT_GT(log.Count("/proc/hollinar"), 0);
  EXPECT_THAT(driver.Faults(), testing::IsEmpty());
}

TEST_F(MishapsTest, NoControlStaysDown) {
  const auto loseFocus = [this] {
    App().SetPaused(true);
    driver.Frames();
    App().SetPaused(false);
  };
  // The finger goes up after the layout has changed, so the release may no longer fall where the
  // press did.
  const auto shrinkThenLetGo = [this] {
    driver.Resize({800, 600});
    driver.Release("Pedal_Forward");
  };
  const struct {
    const char* mishap;
    std::function<void()> press, happen;
    bool gamepad = false;
  } cases[] = {
      {"focus, finger", [this] { driver.Hold("Pedal_Forward"); }, loseFocus},
      {"focus, key", [this] { driver.SetKey(Key::W, true); }, loseFocus},
      {"resize", [this] { driver.Hold("Pedal_Forward"); }, shrinkThenLetGo},
      {"unplug", [this] { Play("wait 1; tap Button_GamepadYes; pad RightTrigger 1"); },
       [this] { driver.ConnectGamepad(false); }, true},
  };
  for (const auto& [mishap, press, happen, gamepad] : cases) {
    driver.ConnectGamepad(gamepad);
    Enter("sandbox");
    Play("tap Button_Start; wait 1");
    const auto speed = [] { return glm::length(Truck().Owner().Get<RigidBody>()->Velocity()); };
    press();
    driver.Wait(0.5f);
    EXPECT_GT(speed(), 0.3f) << mishap;
    happen();
    driver.Wait(2);
    EXPECT_LT(speed(), 0.02f) << mishap;
    EXPECT_FALSE(Hud().GetTouchingControls()) << mishap;
  }
}

}  // namespace
}  // namespace hn
