/*
 * Drives a simulated forklift through its controls and methods, and compares forks, sounds,
 * lights, stats and trajectory lines with what the scene then shows. Each test builds its own
 * ProvingGround and must let time pass through Hold, Run or Frames before it reads a result.
 * Controls given to Hold stay held through a following Run, until another Hold replaces them or
 * releases them with an empty set.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio.h"
#include "engine/render/mesh_renderer.h"
#include "forklift/forklift_lights_controller.h"
#include "support/proving_ground.h"

namespace hn {
namespace {

constexpr int kReachTruck = 4;

// Measures the tines in the truck's own space, so that any movement of the truck drops out when
// two readings are compared.
Vec3 TinesOnTruck(const ProvingGround& ground) {
  return ground.truck->InverseTransformPoint(ground.Tines().Position());
}

TEST(Forks, ShiftTiltAndReachMoveTheTinesTheWayTheySay) {
  ProvingGround ground(kReachTruck);
  ForkliftForks& forks = ground.forklift->forks;
  // The forks are lifted for a second and then left for another, so that the rest position is read
  // with no lift command running.
  ground.Hold({CONTROL_UP}, 1);
  ground.Hold({}, 1);
  const Vec3 rest = TinesOnTruck(ground);

  forks.TinesRight();
  forks.TinesForward();
  ground.Run(3);
  // Three seconds are enough for both motions to run to their ends: the full _tinesMaxPos sideways
  // and 0.7 forwards.
  EXPECT_NEAR(TinesOnTruck(ground).x - rest.x, forks._tinesMaxPos, 0.01f);
  EXPECT_NEAR(TinesOnTruck(ground).z - rest.z, 0.7f, 0.01f);
  EXPECT_FALSE(ground.forklift->sounds.IsForksSoundOn()) << "both stand at their stops";

  // Calls one of the tilt toggles, waits for the motion to end and returns the height part of the
  // tines' direction: above 0 is tipped up, below 0 tipped down, 0 level.
  const auto tipsRise = [&](void (ForkliftForks::*toggle)()) {
    (forks.*toggle)();
    ground.Run(2.5f);
    return ground.Tines().Forward().y;
  };
  EXPECT_GT(tipsRise(&ForkliftForks::ToggleRotation), 0.1f);
  // The mast part leans by the same amount as the tines, so this tilt moves both together.
  EXPECT_NEAR(forks.Drabinka2->Forward().y, ground.Tines().Forward().y, 0.001f);
  // The toggles build on each other: the first front toggle takes the tines from tipped up to
  // tipped down, and the second brings them level.
  EXPECT_LT(tipsRise(&ForkliftForks::ToggleRotationFront), -0.05f);
  EXPECT_NEAR(tipsRise(&ForkliftForks::ToggleRotationFront), 0, 0.01f);
}

TEST(Forks, AReachTruckShiftsADrawnInLoadOnlyTowardsTheMiddle) {
  ProvingGround ground(kReachTruck);
  ForkliftForks& forks = ground.forklift->forks;
  forks.TinesLeft();
  ground.Run(0.5f);
  const float shifted = forks._tinesTargetPosition;
  // The shift to the left is still under way as a request, yet with a load on drawn-in forks the
  // target must not move any further out.
  forks.SetHasLoadOnForks(true);
  ground.Run(0.5f);
  EXPECT_EQ(forks._tinesTargetPosition, shifted);

  forks.TinesRight();
  ground.Run(2);
  EXPECT_NEAR(forks._tinesTargetPosition, 0, 0.005f);
  // TinesRight is not called again: the earlier request still stands, and once the tines reach out
  // it carries the shift on past the middle.
  forks.TinesForward();
  ground.Run(1.5f);
  EXPECT_GT(forks._tinesTargetPosition, 0.1f);
}

TEST(Forks, AnEndStopSoundsAtEachPressAndNotWhileItIsHeld) {
  ProvingGround ground;
  int stops = 0;
  Audio().played.Subscribe([&](std::string_view clip, float) { stops += clip == "forks_stop"; });
  ground.Hold({CONTROL_UP}, 6);
  // Reads the count and clears it in one step. The number is kept instead of being fixed at 1,
  // because a later press has to sound exactly as often.
  const int onArrival = std::exchange(stops, 0);
  EXPECT_GT(onArrival, 0);
  ground.Run(2);
  EXPECT_EQ(stops, 0);
  EXPECT_FALSE(ground.forklift->sounds.IsForksSoundOn());

  // Letting go for a tenth of a second makes the next Hold a new press; without it the lever would
  // simply remain held.
  ground.Hold({}, 0.1f);
  ground.Hold({CONTROL_UP}, 1);
  EXPECT_EQ(stops, onArrival);
}

TEST(Forks, BothLeversHeldAtTheBottomStopTheMotorThere) {
  ProvingGround ground;
  int stops = 0;
  Audio().played.Subscribe([&](std::string_view clip, float) { stops += clip == "forks_stop"; });
  ground.Hold({CONTROL_UP, CONTROL_DOWN}, 1);
  EXPECT_GT(std::exchange(stops, 0), 0);
  ground.Hold({CONTROL_UP, CONTROL_DOWN}, 1);
  EXPECT_EQ(ground.forklift->forks._forksTargetPosition, 0);
  EXPECT_FALSE(ground.forklift->sounds.IsForksSoundOn());
  EXPECT_EQ(stops, 0);
}

TEST(Forklift, SoundsFollowTheDriveAndEndWithTheLevel) {
  ProvingGround ground;
  const ForkliftSounds& sounds = ground.forklift->sounds;
  EXPECT_FALSE(sounds._engineAudioSource->IsPlaying());
  ground.Hold({CONTROL_BRAKE}, 0.9f);
  EXPECT_TRUE(sounds._engineAudioSource->IsPlaying());
  // The reverse sound lags behind the control: silent after 0.9 s of braking, playing by 1.2 s.
  EXPECT_FALSE(sounds._reverseAudioSource->IsPlaying());
  ground.Run(0.3f);
  EXPECT_TRUE(sounds._reverseAudioSource->IsPlaying());
  ground.Hold({CONTROL_FORWARD}, 4);
  EXPECT_FALSE(sounds._reverseAudioSource->IsPlaying());
  // Pitch rises in a straight line with speed, from 1 at rest to 2 at a speed of 3.5.
  EXPECT_NEAR(sounds._engineAudioSource->pitch, 1 + ground.Speed() / 3.5f, 0.03f);

  ground.forklift->DeactivateControl();
  // A few frames pass before the position is noted, so that the freeze has taken hold.
  ground.Frames(3);
  const Vec3 frozen = ground.truck->Position();
  ground.Run(1);
  EXPECT_FALSE(sounds._engineAudioSource->IsPlaying());
  EXPECT_LT(glm::distance(ground.truck->Position(), frozen), 0.001f);
}

TEST(Forklift, AdrenalineWearsOffWithoutATraceAndRestartGoesBack) {
  ProvingGround ground(0, 2);
  const float normal = ground.forklift->stats.maxSpeed;
  ground.forklift->stats.SetAdrenalineRushActive();
  ground.Hold({CONTROL_FORWARD}, 4);
  EXPECT_NEAR(ground.Speed(), 1.75f * normal, 0.2f);
  ground.forklift->stats.SetAdrenalineRushInactive();
  // Forward is still held, so the truck slows to its normal top speed and not to a halt.
  ground.Run(3);
  EXPECT_NEAR(ground.Speed(), normal, 0.1f);

  const Object& carriage = *ground.forklift->forks.Widelki;
  const float startHeight = carriage.Position().y;
  ground.Hold({CONTROL_UP}, 2);
  ground.Hold({}, 1);
  ASSERT_GT(carriage.Position().y - startHeight, 0.5f);
  ground.forklift->Restart();
  float lowest = carriage.Position().y;
  // The requested lift height outlives Restart, so the carriage drops and starts to climb again at
  // once. The lowest of six frames catches a drop that one later reading could miss.
  for (int frame = 0; frame < 6; ++frame) {
    ground.Frames();
    lowest = std::min(lowest, carriage.Position().y);
  }
  EXPECT_NEAR(lowest, startHeight, 0.08f) << "the carriage comes back too";
  EXPECT_LT(glm::length(ground.truck->Position()), 0.02f);
  EXPECT_NEAR(ground.Tines().Position().z, 0.4f, 0.02f);
  ground.Run(2);
  EXPECT_GT(carriage.Position().y - startHeight, 0.5f) << "and rises again to the lift that is asked of it";
}

TEST(Forklift, TrajectoryLinesBendWithTheSteeringAndComeBack) {
  ProvingGround ground;
  const Object& handle = *ground.forklift->lookAt._LineFront;
  ground.Hold({CONTROL_LEFT}, 1.5f);
  EXPECT_FLOAT_EQ(handle.LocalPosition().x, -2);
  ground.Hold({}, 1);
  EXPECT_NEAR(handle.LocalPosition().x, 0, 0.051f);
  // The handle moves by twice the steering: a wheel at 0.5 gives 1, as full left gave -2.
  ground.controls->wheel = 0.5f;
  ground.Run(0.1f);
  EXPECT_FLOAT_EQ(handle.LocalPosition().x, 1);
}

TEST(ForkliftLights, FadeFlickerAndComeBackOnInTheNextLevel) {
  ProvingGround ground;
  auto& lights = *ground.truck->Get<ForkliftLightsController>();
  MeshRenderer& card = *lights._lightCards.front();
  const auto opacity = [&] { return card.SharedMaterial()->GetFloat("_Opacity", -1); };
  EXPECT_FALSE(card.IsEnabled());

  // With game time stopped, the fade has to run on real time, which is also what the loop below
  // goes by.
  Time().scale = 0;
  lights.Toggle();
  int dips = 0;
  for (float last = 0; Time().realNow < 1.5; ground.Frames()) {
    const float now = opacity();
    // Counts the frames in which the opacity is lower than in the frame before, so 2 means that it
    // falls back twice on its way up to 1.
    dips += now < std::exchange(last, now);
  }
  EXPECT_EQ(dips, 2);
  EXPECT_EQ(opacity(), 1);

  // Switched on again in mid-fade, the cards must not be put out when that fade would have ended.
  lights.Toggle();
  ground.Run(0.1f);
  lights.Toggle();
  ground.Run(1);
  EXPECT_TRUE(card.IsEnabled());
  EXPECT_EQ(opacity(), 1);

  Time().scale = 1;
  // The first truck's lights were left on, so the new truck must light up by itself, between 1.9 s
  // and 2.1 s after it appears.
  auto& next = *Scenes().Instantiate(Scenes().LoadTemplate("1"), {5, 0, 0}).Get<ForkliftLightsController>();
  ground.Run(1.9f);
  EXPECT_FALSE(next.IsOn());
  ground.Run(0.2f);
  EXPECT_TRUE(next.IsOn());
}

}  // namespace
}  // namespace hn
