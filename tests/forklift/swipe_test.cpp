/*
 * Sends touch events to a SwipeManager, one per frame, and checks both the swipe reported on
 * release and the dragging state while fingers are down.
 */
#include "engine/input/input.h"
#include "forklift/gestures/swipe_manager.h"
#include "support/test_run.h"

namespace hn {
namespace {

// Pixels to a centimetre. The shortest swipe that counts lies between 0.4 cm, about 11 pixels, and
// 0.6 cm, about 17.
constexpr float kCentimetre = 28.35f;

struct SwipeTest : testing::Test {
  void Finger(int id, TouchPhase phase, Vec2 position) {
    Input().Push(TouchEvent{id, phase, position});
    run.Frames();
  }

  TestRun run;
  SwipeManager& swipes = Scenes().CreateObject("Swipes").Add<SwipeManager>();
};

TEST_F(SwipeTest, IsReportedInTheFrameOfReleaseWhenLongEnough) {
  const struct {
    float centimetres, degreesFromUp;
    bool eightDirections;
    // Fifty degrees lies nearer to right than to up, yet counts as Up with four directions; with
    // eight it is UpRight.
    Swipe expected;
  } cases[] = {{0.4f, 0, false, Swipe::None},
               {0.6f, 180, false, Swipe::Down},
               {2, 50, false, Swipe::Up},
               {2, 50, true, Swipe::UpRight},
               {2, -70, false, Swipe::Left}};
  Swipe heard;
  SwipeManager::OnSwipeDetected().Subscribe([&](Swipe direction, Vec2, float) { heard = direction; });
  for (const auto& [centimetres, degrees, eightDirections, expected] : cases) {
    // Cleared for each case, so that a swipe too short to be reported reads as None.
    heard = Swipe::None;
    swipes.useEightDirections = eightDirections;
    const Vec2 heading(std::sin(Radians(degrees)), std::cos(Radians(degrees)));
    Finger(0, TouchPhase::Began, {200, 200});
    Finger(0, TouchPhase::Ended, Vec2(200, 200) + heading * centimetres * kCentimetre);
    EXPECT_EQ(heard, expected) << degrees;
    // The swiping state lasts only for the frame of release, so one frame later it must be gone.
    run.Frames();
    EXPECT_FALSE(SwipeManager::IsSwiping());
  }
}

TEST_F(SwipeTest, ASecondFingerLocksDragsUntilAllAreLifted) {
  Finger(0, TouchPhase::Began, {0, 0});
  Finger(0, TouchPhase::Moved, {50, 0});
  EXPECT_TRUE(SwipeManager::IsSwipingContinous());
  Finger(1, TouchPhase::Began, {300, 0});
  Finger(1, TouchPhase::Ended, {300, 0});
  // The first finger never left the screen, but its drag stays locked even though the second has
  // gone. Only a touch begun after both are lifted can drag again.
  Finger(0, TouchPhase::Moved, {90, 0});
  EXPECT_FALSE(SwipeManager::IsSwipingContinous());
  Finger(0, TouchPhase::Ended, {90, 0});
  run.Frames();
  Finger(2, TouchPhase::Began, {0, 0});
  Finger(2, TouchPhase::Moved, {0, 50});
  EXPECT_TRUE(SwipeManager::IsSwipingContinous());
}

}  // namespace
}  // namespace hn
