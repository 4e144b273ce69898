#include "content/camera/camera_rig.h"

#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "levels/camera/ui_camera_rotate_drag.h"
#include "support/proving_ground.h"

namespace hn {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class CameraRig : public testing::Test {
protected:
  // The wall sets are made before the rig and start hidden, so whatever Walls() reports was
  // switched on by the rig. The half second at the end lets it settle on the truck at yaw 45 and
  // pitch 30, which the tests take as their start.
  CameraRig() {
    for (const char* name :
         {"Walls45", "Walls135", "Walls225", "Walls315", "WallsTop", "WallsFPP", "PlayerOutsideState"}) {
      building.AddChild(name).SetActive(false);
    }
    Scenes().Build([&] { rig = AddCameraRig(); });
    rig->AssignNewFollowTarget(ground.truck, true);
    ground.Run(0.5f);
  }

  Vec3 Angles() const { return EulerAngles(rig->cameraRotationTarget->Rotation()); }

  // Lists the active sets in the order in which they were created.
  std::vector<std::string> Walls() const {
    std::vector<std::string> shown;
    for (const Object* set : building.Children()) {
      if (set->IsActive()) shown.push_back(set->Name());
    }
    return shown;
  }

  void Finger(TouchPhase phase, Vec2 position, int id = 0) { Input().Push(TouchEvent{id, phase, position}); }

  /// Puts a finger down, and moves it by `step` a frame. Gives where it ends.
  Vec2 Stroke(Vec2 step, int frames) {
    Vec2 at(300, 300);
    Finger(TouchPhase::Began, at);
    for (int i = 0; i < frames; ++i) {
      ground.Frames();
      Finger(TouchPhase::Moved, at += step);
    }
    ground.Frames();
    return at;
  }

  // The order of these members matters: the proving ground has to be up before the building is
  // created in its scene.
  ProvingGround ground;
  Object& building = Scenes().CreateObject("Building");
  Handle<UICameraRotateDrag> rig;
};

// Screen positions are compared frame by frame, so the camera and the truck must both be read from
// poses blended for the same moment. ASSERT stops at the first jump instead of reporting the
// frames after it.
TEST_F(CameraRig, TheTruckNeverJuddersOnTheScreen) {
  ground.Hold({CONTROL_FORWARD}, 5);
  // Frames do not line up with physics steps, which shows as a jump if anything reads an unblended pose.
  const auto onScreen = [&] { return Vec2(rig->targetCamera->WorldToScreenPoint(ground.truck->Position())); };
  Vec2 last = onScreen();
  for (int i = 0; i < 120; ++i) {
    ground.Frames();
    const Vec2 now = onScreen();
    ASSERT_LT(glm::distance(now, std::exchange(last, now)), 0.2f) << "pixels, in frame " << i;
  }
}

// A stroke of 10 pixels a frame turns about 4 degrees a frame, so 15 frames lead from 45 to about
// 105, which is nearest to Walls135. Resting the finger for half a second uses up the swing, so
// lifting it afterwards must not turn the camera at all.
TEST_F(CameraRig, ADragTurnsItAndCoastsOnButARestingFingerStopsIt) {
  Vec2 end = Stroke({10, 0}, 15);
  ground.Frames();
  const float dragged = Angles().y;
  EXPECT_NEAR(dragged, 45 + 15 * 4, 12);
  ground.Run(0.5f);
  Finger(TouchPhase::Ended, end);
  ground.Run(1);
  EXPECT_FLOAT_EQ(Angles().y, dragged);
  EXPECT_THAT(Walls(), ElementsAre("Walls135"));

  // At the same rate 50 pixels would turn 20 degrees a frame, but the turn is capped at 8, so
  // eight frames give at most 64. Lifting the finger while it still moves lets the camera coast
  // on. DeltaAngle keeps the comparison right if the yaw wraps past 360.
  end = Stroke({50, 0}, 8);
  const float released = Angles().y;
  EXPECT_LE(released - dragged, 8 * 8);
  Finger(TouchPhase::Ended, end);
  ground.Run(2);
  EXPECT_GT(DeltaAngle(released, Angles().y), 60);
  EXPECT_NEAR(Angles().x, 30, 0.01f);
}

// The drag begins unlocked and ends locked. Trying the gamepad afterwards shows that no
// half-finished drag is left holding the camera.
TEST_F(CameraRig, ADragDoesNothingWhileLockedAndLeavesTheGamepadFree) {
  const Vec2 end = Stroke({0, 0}, 1);
  ground.controls->cameraLocked = true;
  Finger(TouchPhase::Moved, end + Vec2(200, 0));
  ground.Frames(5);
  Finger(TouchPhase::Ended, end);
  ground.Frames(5);
  EXPECT_NEAR(Angles().y, 45, 0.001f);

  ground.controls->cameraLocked = false;
  rig->SetGamepadRotate(0.7f);
  ground.Run(1);
  EXPECT_THAT(Walls(), ElementsAre("Walls315"));
}

// Spreading two fingers from 100 to 150 pixels brings the size to 3 without turning the camera.
// Thirty notches either way overshoot on purpose, so the wheel ends on the limits, 5 and 2. A held
// size of 3.5 ignores the wheel until the override is cleared.
TEST_F(CameraRig, PinchAndWheelZoomWithinLimitsUnlessTheSizeIsHeld) {
  Finger(TouchPhase::Began, {500, 300}, 0);
  Finger(TouchPhase::Began, {600, 300}, 1);
  ground.Frames(2);
  Finger(TouchPhase::Moved, {650, 300}, 1);
  ground.Run(1);
  EXPECT_NEAR(rig->GetCameraSize(), 3, 0.01f);
  EXPECT_NEAR(Angles().y, 45, 0.001f);

  const auto scroll = [&](float notches) {
    Input().Push(MouseWheelEvent{notches});
    ground.Run(1);
    return rig->GetCameraSize();
  };
  EXPECT_NEAR(scroll(-30), 5, 0.01f);
  rig->SetCameraSize(3.5f, true);
  EXPECT_NEAR(scroll(30), 3.5f, 0.01f);
  rig->ClearCameraSizeOverride();
  EXPECT_NEAR(scroll(30), 2, 0.01f);
}

// After 0.2 seconds the smooth change is still under way: the rig counts as iso, but its yaw is
// already locked.
TEST_F(CameraRig, EachViewKeepsTheYawAndHasItsWalls) {
  EXPECT_THAT(Walls(), ElementsAre("Walls45"));
  rig->SetTopViewKeepYawSmooth();
  ground.Run(0.2f);
  EXPECT_TRUE(rig->IsoCamera() && rig->IsYawLocked());
  ground.Run(0.5f);
  EXPECT_TRUE(rig->TopCamera());
  EXPECT_NEAR(Angles().x, 90, 0.1f);
  EXPECT_THAT(Walls(), ElementsAre("WallsTop"));

  rig->SetFppView();
  ground.Hold({CONTROL_FORWARD}, 3);
  EXPECT_EQ(Camera::Main(), nullptr);
  EXPECT_THAT(Walls(), UnorderedElementsAre("WallsTop", "WallsFPP"));

  rig->SetIsoViewInstantKeepYaw();
  // No frame has run since the change of view, so the target must have been moved to the truck at
  // once, although the truck drove on for three seconds in first person.
  EXPECT_NEAR(rig->cameraRotationTarget->Position().z, ground.truck->Position().z, 0.1f) << "it has caught up";
  ground.Hold({}, 0.5f);
  EXPECT_NEAR(Angles().x, 30, 0.01f);
  EXPECT_NEAR(Angles().y, 45, 0.01f);
  EXPECT_THAT(Walls(), ElementsAre("Walls45"));
}

// A view chosen while outside is remembered but shows no walls until the player is back inside.
TEST_F(CameraRig, OutsideNoViewBringsTheWallSetsBack) {
  rig->PlayerIsOutside();
  rig->SetTopViewKeepYawSmooth();
  ground.Run(1);
  EXPECT_THAT(Walls(), ElementsAre("PlayerOutsideState"));
  rig->PlayerIsInside();
  ground.Run(0.3f);
  EXPECT_THAT(Walls(), ElementsAre("WallsTop"));
}

TEST_F(CameraRig, ItLooksHigherAsTheForksRise) {
  // The link is set by hand, as rig and forklift were created apart from each other here.
  ground.forklift->_cameraScript = rig;
  ground.Hold({CONTROL_UP}, 8);
  EXPECT_NEAR(rig->cameraRotationTarget->Position().y, 2.5f, 0.03f);
}

}  // namespace
}  // namespace hn
