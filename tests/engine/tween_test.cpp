/*
 * Checks that tweens keep exact time across steps, loops, stops and destroyed objects, and that
 * the easing curves are continuous.
 */
#include "engine/tween/tween.h"

#include "support/test_run.h"

namespace hn {
namespace {

TEST(Tween, ASequenceStartsEachStepFromWhereTheLastEndedEvenInOneLongFrame) {
  TestRun run;
  Object& tile = Scenes().CreateObject("tile");
  float scaleAtCall = 0;
  const Tween sequence = TweenSequence(tile)
                             .InRealTime()
                             .Then(TweenLocalScale(tile, Vec3(2), 0.1f))
                             .ThenCall([&] { scaleAtCall = tile.LocalScale().x; })
                             .ThenWait(0.1f)
                             .Then(TweenLocalScale(tile, Vec3(4), 1).Eased(Ease::Linear));
  Time().scale = 0;
  // One frame of 0.7 covers the first 0.1, the call and the wait of 0.1, leaving 0.5 of the last
  // second: halfway from 2 to 4. Had that step taken its start when it was built, at scale 1, the
  // result would be 2.5.
  run.app.Step(0.7f);
  EXPECT_EQ(scaleAtCall, 2);
  EXPECT_NEAR(tile.LocalScale().x, 3, 1e-4f);
  run.Run(0.5f);
  EXPECT_EQ(tile.LocalScale().x, 4);
  EXPECT_FALSE(sequence.IsRunning());
}

TEST(Tween, ALoopGoesOnUntilItsObjectIsDestroyedAndAStoppedTweenNeverCompletes) {
  TestRun run;
  Object &button = Scenes().CreateObject("button"), &other = Scenes().CreateObject("other");
  int pulses = 0;
  TweenSequence(button).ThenWait(0.5f).ThenCall([&] { ++pulses; }).Looping();
  TweenLocalPosition(other, kUp, 1).OnComplete([] { ADD_FAILURE(); });
  run.Run(0.6f);
  StopTweens(other);
  run.Run(1.5f);
  button.Destroy();
  run.Run(2);
  // Pulses come at 0.5, 1, 1.5 and 2 seconds, and the button goes at 2.1. The other tween stopped
  // at 0.6 on a slowing curve: 1 - 0.4 * 0.4 = 0.84.
  EXPECT_EQ(pulses, 4);
  EXPECT_NEAR(other.Position().y, 0.84f, 1e-3f);
}

TEST(Ease, EveryCurveRunsFromZeroToOneWithoutAJump) {
  // The loop relies on OutBounce being the last enumerator; one added after it would go untested.
  for (int ease = 0; ease <= static_cast<int>(Ease::OutBounce); ++ease) {
    // Starting below 0 and ending above 1 also tests the joins at both ends.
    for (float t = -0.01f; t < 1.01f; t += 0.001f) {
      ASSERT_NEAR(Evaluate(Ease(ease), t), Evaluate(Ease(ease), t + 0.001f), 0.02f) << ease << " at " << t;
    }
  }
}

}  // namespace
}  // namespace hn
