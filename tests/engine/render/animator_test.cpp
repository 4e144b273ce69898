/*
 * Plays a handful of small clips on a figure with one arm and checks the pose at chosen moments,
 * then does the same for particle counts. Flags and triggers set on the Animator pick the clip,
 * and the result shows in the arm's local position, which starts at y 1.
 */
#include "engine/render/animator.h"

#include "engine/render/animation/animation_set.h"
#include "engine/render/particle_system.h"
#include "support/test_run.h"

namespace hn {
namespace {

// Positions in these clips are added to the arm's own place: a key of 4 puts it at y 5.
constexpr std::string_view kClips = R"(
clip stopped 1 freeze when stopped
clip gone 1 when done !kept
  arm pos 0 0 0 | 0 4 0
  arm show 1 | @.9 0
clip hop 1 on Hop blend 0
  arm pos linear 0 0 0 | 0 2 0 | 0 0 0
clip walk 2 loop speed 3 when walking
clip idle 1 loop
)";

struct AnimatorTest : testing::Test {
  const AnimationSet set = AnimationSet::Parse(kClips, "test.anim");
  TestRun run;
  Object& figure = Scenes().CreateObject("figure");
  Object& arm = figure.AddChild("arm", {0, 1, 0});
  Animator& animator = figure.Add<Animator>(set);
};

TEST_F(AnimatorTest, FlagsChooseTheClipAndLeavingItRestoresThePose) {
  animator.SetBool("done", true);
  run.Run(2);
  EXPECT_FLOAT_EQ(arm.LocalPosition().y, 5);
  EXPECT_FALSE(arm.IsActive());

  animator.SetBool("kept", true);
  run.Run(0.5f);
  EXPECT_EQ(animator.CurrentClip(), "idle");
  EXPECT_FLOAT_EQ(arm.LocalPosition().y, 1);
  EXPECT_TRUE(arm.IsActive());
}

TEST_F(AnimatorTest, AGaitMovesTheFigureAndAGestureAskedForWithItsEndPlaysOnce) {
  figure.SetRotation(Euler(0, 90, 0));
  animator.SetBool("walking", true);
  run.Run(2);
  EXPECT_NEAR(figure.Position().x, 6, 0.1f);

  animator.SetBool("walking", false);
  // The trigger comes together with the end of the walk, and the hop still has to play. Half a
  // second in it is at its peak, 1 + 2 = 3.
  animator.SetTrigger("Hop");
  run.Run(0.5f);
  EXPECT_NEAR(arm.LocalPosition().y, 3, 0.1f);
  run.Run(1);
  EXPECT_EQ(animator.CurrentClip(), "idle");
  EXPECT_NEAR(figure.Position().x, 6, 0.1f);
}

TEST_F(AnimatorTest, FreezingKeepsThePose) {
  animator.SetTrigger("Hop");
  run.Run(0.25f);
  // A quarter second into the hop the arm is halfway up, at 1 + 1 = 2, and must stay there.
  animator.SetBool("stopped", true);
  run.Run(2);
  EXPECT_NEAR(arm.LocalPosition().y, 2, 0.1f);
}

TEST(Animations, AllOfTheGameParse) {
  for (const std::string& file : assets::List("animations", ".anim")) {
    EXPECT_NO_THROW(AnimationSet::Parse(assets::Read(file), file));
  }
}

TEST(Particles, BurstAndRateRunOutAfterAStop) {
  TestRun run;
  auto& particles = Scenes().CreateObject("smoke").Add<ParticleSystem>(ParticleSettings{.burst = 5, .rate = 20});
  run.Run(0.52f);
  // The burst gives 5 and 0.52 s at 20 per second give 10 whole particles more.
  EXPECT_EQ(particles.ParticleCount(), 15);
  particles.Stop();
  run.Run(1.1f);
  EXPECT_EQ(particles.ParticleCount(), 0);
}

}  // namespace
}  // namespace hn
