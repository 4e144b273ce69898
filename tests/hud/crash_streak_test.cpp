/*
 * Feeds crashes and waits to a CrashStreak and checks when it reports one.
 */
#include "hud/crashes/crash_streak.h"

#include <gtest/gtest.h>

namespace hn {
namespace {

TEST(CrashStreakTest, ThreeCrashesCountOnlyWithinHalfAMinuteAndOnlyOnce) {
  CrashStreak streak;
  // Waits of 20 and 11 add up to 31 seconds and end the streak; 14 and 14 make 28, so the third
  // crash completes it.
  const auto crashThenWait = [&](float seconds) {
    streak.CountCrash();
    return streak.Update(seconds);
  };
  EXPECT_FALSE(crashThenWait(20));
  EXPECT_FALSE(crashThenWait(11));  // The streak runs out.
  EXPECT_FALSE(crashThenWait(14));
  EXPECT_FALSE(crashThenWait(14));
  EXPECT_TRUE(crashThenWait(0));
  for (int crash = 0; crash < 3; ++crash) EXPECT_FALSE(crashThenWait(0));
}

}  // namespace
}  // namespace hn
