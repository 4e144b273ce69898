/*
 * Checks which challenges a run completes, which kinds a season offers and which slots a
 * difficulty locks, without a level or HUD. Two of the tests pack their answers into a string with
 * one mark per rule or slot, so one comparison covers them all.
 */
#include "hud/rules/challenge_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace hn {
namespace {

using enum Difficulty;

TEST(ChallengeRulesTest, DifficultyAndOneSecondOfGraceDecideWhatARunCompletes) {
  // A letter for each rule that holds: Letters, letters In time, Easy time, Hard time, No crashes, Poster.
  const auto completed = [](Difficulty difficulty, float lettersAt, float time, int crashes) {
    // The limits are 60 for the letters, 200 for the easy time and 100 for the hard one. With the
    // second of grace, 61 still passes for the letters and 61.1 does not; 100.9 passes for the
    // hard time and 101 does not.
    const ChallengeRun run{difficulty, {60, 200, 100}, time, crashes, true, lettersAt, 1};
    using enum ChallengeKind;
    const std::tuple<char, ChallengeKind, bool> rules[] = {{'L', CollectFork, false},  {'I', CollectFork, true},
                                                           {'E', FinishInTime, false}, {'H', FinishInTime, true},
                                                           {'N', NoCrashes, false},    {'P', FindPoster, false}};
    std::string marks;
    for (const auto& [mark, kind, hard] : rules) {
      if (CheckIfChallengeCompleted(kind, hard, run)) marks += mark;
    }
    return marks;
  };
  EXPECT_EQ(completed(Hard, 61, 100.9f, 0), "LIEHNP");
  EXPECT_EQ(completed(Hard, 61.1f, 101, 1), "LEP");
  EXPECT_EQ(completed(Hard, 10, 201, 0), "LINP");
  // Normal withholds the hard time and the crash-free run even though both were achieved, and Easy
  // grants the letters alone.
  EXPECT_EQ(completed(Normal, 10, 20, 0), "LIEP");
  EXPECT_EQ(completed(Easy, 10, 20, 0), "L");
}

TEST(ChallengeRulesTest, WinterAndHaloweenPutTheirOwnChallengesInPlaceOfTheUsualOnes) {
  using enum ChallengeKind;
  // Winter replaces the first three columns, Haloween only the third, and the poster stays in all
  // seasons.
  const std::pair<Season, std::array<ChallengeKind, 4>> cases[] = {
      {Season::None, {CollectFork, FinishInTime, NoCrashes, FindPoster}},
      {Season::Easter, {CollectFork, FinishInTime, NoCrashes, FindPoster}},
      {Season::Summer, {CollectFork, FinishInTime, NoCrashes, FindPoster}},
      {Season::Winter, {CollectForkWinter, Snowball, CrackNutcrackers, FindPoster}},
      {Season::Haloween, {CollectFork, FinishInTime, CrackNutcrackers, FindPoster}},
  };
  for (const auto& [season, kinds] : cases) {
    for (int column = 0; column < 4; ++column) {
      EXPECT_EQ(KindOfColumn(column, season), kinds[column]) << static_cast<int>(season) << " column " << column;
    }
  }
}

TEST(ChallengeRulesTest, GentleDifficultiesLockOnlyWhatIsNotYetDone) {
  const auto states = [](Difficulty difficulty, ChallengeProgress progress) {
    std::string marks;
    for (const ChallengeSlot slot : kChallengeSlots) {
      // The lock is asked first, so a slot that is done shows as done only if it is not reported
      // as locked.
      marks += IsSlotLocked(slot, progress, difficulty) ? 'x' : IsSlotDone(slot, progress) ? 'v' : '.';
    }
    return marks;
  };
  EXPECT_EQ(states(Easy, {0, 0, 0, 0}), ".xxxxx");
  // A progress of 2 completes both slots of its challenge, so these values make four done; the two
  // left over are locked.
  EXPECT_EQ(states(Easy, {1, 2, 0, 1}), "vvvxvx");
  EXPECT_EQ(states(Normal, {2, 1, 1, 0}), "vv.vxv");
  EXPECT_EQ(states(Hard, {0, 0, 0, 0}), "......");
}

}  // namespace
}  // namespace hn
