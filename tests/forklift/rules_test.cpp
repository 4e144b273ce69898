/*
 * Checks the forklift's calculations as plain functions, without a scene or physics: stats, looks,
 * pedals, button steering, response curves, the camera window and the design parser. Most tests
 * run a table of inputs and expected results through one function and name the failing row.
 */
#include <gmock/gmock.h>

#include <tuple>

#include "content/forklift/forklift_design.h"
#include "engine/core/assets.h"
#include "engine/core/content_error.h"
#include "forklift/fork_views.h"
#include "forklift/physics_profile.h"
#include "forklift/rules/drive_rules.h"
#include "forklift/rules/stat_rules.h"

namespace hn {
namespace {

TEST(ForkliftRules, StatisticsMultiplyTierBonusesHydraulicsAndAdrenaline) {
  const struct {
    // The bonuses are limited: tier 40 gives no more than 1.33, a speed bonus of -50 stops at 0.7
    // and a handling bonus of 80 at 1.5. In the last row the torque is 1.15 for tier 2, times 1.1
    // for the speed bonus, times 2 for adrenaline, or 2.53; top speed takes 1.75 in place of the
    // 2.
    StatModifiers modifiers;
    float torque, speed, forks;
  } cases[] = {
      {{}, 1, 1, 1},
      {{.upgradeLevel = 3}, 1.2f, 1.2f, 1.18f},
      {{.upgradeLevel = 40}, 1.33f, 1.33f, 1.25f},
      {{.speedBonus = -50, .handlingBonus = 80}, 0.7f, 0.7f, 1.5f},
      {{.upgradeLevel = 2, .speedBonus = 10, .hydraulics = 0.5f, .adrenaline = true}, 2.53f, 2.21375f, 0.825f},
  };
  // With a base of 1 throughout, each result is the multiplier itself.
  const ForkliftTuning base = {.maxMotorTorque = 1, .decelerationForce = 1, .maxSpeed = 1, .liftDownSpeed = 1};
  for (const auto& c : cases) {
    const ForkliftTuning tuning = EffectiveTuning(base, c.modifiers);
    EXPECT_NEAR(tuning.maxMotorTorque, c.torque, 1e-5f);
    EXPECT_NEAR(tuning.decelerationForce, c.torque, 1e-5f);
    EXPECT_NEAR(tuning.maxSpeed, c.speed, 1e-5f);
    EXPECT_NEAR(tuning.liftDownSpeed, c.forks, 1e-5f);
  }
}

TEST(ForkliftRules, LookFollowsTheUnlockValue) {
  // From 3 upwards the look is the value less one, up to 7. The smaller values give look 1, which
  // the tutorial replaces with look 4.
  for (const auto& [value, look, inTutorial] : {std::array{0, 1, 4}, {2, 1, 4}, {3, 2, 2}, {8, 7, 7}, {99, 7, 7}}) {
    EXPECT_EQ(UpgradeLook(value, false), look) << value;
    EXPECT_EQ(UpgradeLook(value, true), inTutorial) << value;
  }
}

TEST(ForkliftRules, APedalAgainstTheTravelBrakes) {
  const struct {
    Pedals pedals;
    float torque, rpm;
    // No value means that the command carries no motor torque at all, which is not the same as a
    // torque of 0. With one pedal pressed, the motor pulls at 0 rpm but gives way to the brake
    // once the wheels turn against it.
    std::optional<float> motor;
    float brake;
  } cases[] = {
      {{false, false}, 0, 50, {}, 9}, {{true, false}, 5, 0, 5, 0},   {{true, false}, 5, -1, {}, 9},
      {{false, true}, -5, 1, {}, 9},  {{false, true}, -5, 0, -5, 0}, {{true, true}, 5, -1, 5, 0},
      {{true, true}, 5, 1, 5, 9},
  };
  for (const auto& c : cases) {
    const AxleCommand command = Acceleration(c.pedals, c.torque, c.rpm, 9);
    EXPECT_EQ(command.motorTorque, c.motor) << &c - cases;
    EXPECT_EQ(command.brakeTorque, c.brake) << &c - cases;
  }
}

TEST(ForkliftRules, ButtonsRampToFullLockAndLeftWins) {
  ButtonSteering buttons;
  EXPECT_FLOAT_EQ(buttons.Step(false, true, 0.02f), 0.2f);
  // One ButtonSteering runs through all four steps. It gains 10 per second, so 0.02 s gives 0.2;
  // changing sides starts again from 0 and so lands on -0.2. Half a second would give 5 and is
  // held at full lock, and letting go returns to 0 at once.
  EXPECT_FLOAT_EQ(buttons.Step(true, true, 0.02f), -0.2f);
  EXPECT_FLOAT_EQ(buttons.Step(true, false, 0.5f), -1);
  EXPECT_FLOAT_EQ(buttons.Step(false, false, 0.02f), 0);
}

TEST(ForkliftRules, CurvesEaseBetweenTheirKeys) {
  const ResponseCurve curve = PhysicsProfile().steeringBySpeed;
  // 0.125 is a quarter of the way from the key at 0 to the key at 0.5. Easing turns 0.25 into
  // 0.15625, and 1 - 0.25 * 0.15625 = 0.9609375. Times outside the keys take the end values.
  for (const auto& [time, value] : {std::pair{-1.0f, 1.0f}, {0.125f, 0.9609375f}, {0.5f, 0.75f}, {2.0f, 0.45f}}) {
    EXPECT_FLOAT_EQ(curve.Evaluate(time), value);
  }
}

TEST(ForkliftRules, TheCameraWindowGoesByTheScreensShape) {
  // In single precision 2.1 and 1.9 fall just short of their rows.
  for (const auto& [aspect, x, width] : {std::tuple{4 / 3.0f, 0.525f, 0.335f},
                                         {1.5f, 0.605f, 0.279f},
                                         {16 / 9.0f, 0.644f, 0.25f},
                                         {1.9f, 0.644f, 0.25f},
                                         {2.1f, 0.684f, 0.222f},
                                         {2.4f, 0.715f, 0.2f}}) {
    const Rect window = ForksCameraViewport(aspect);
    EXPECT_EQ(window.x, x) << aspect;
    EXPECT_EQ(window.width, width) << aspect;
    EXPECT_EQ(window.y, 0.648f) << aspect;
    EXPECT_EQ(window.height, 0.195f) << aspect;
  }
}

TEST(ForkliftDesignFile, MistakesAreNamed) {
  // A working design is the base, so each text that includes it has only the one mistake added.
  const std::string good = assets::Read("forklifts/0.forklift");
  for (const auto& [text, message] : {
           std::pair<std::string, std::string>{"wings 2\n" + good, "f:1: unknown setting 'wings'"},
           {"\nmass -3\n" + good, "f:2: 'mass' must be above 0"},
           {"model a\nwheel b\n", "f: 'engine' is missing"},
           {good + "decelerationForce 10\n", "f: 'decelerationForce' must be above 'maxMotorTorque'"},
       }) {
    EXPECT_THAT([&] { ParseForkliftDesign(text, "f"); }, testing::ThrowsMessage<ContentError>(message));
  }
}

}  // namespace
}  // namespace hn
