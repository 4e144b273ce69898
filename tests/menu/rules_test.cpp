/*
 * Checks the menu's rules as plain functions, mostly with tables that pair inputs with the
 * expected result. The rows sit at the edges where a rule changes: thresholds, caps, halves, the
 * limits of int, and malformed text. The cases are independent of each other; just the number
 * texts need a TestRun, which supplies their format.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "menu/rules/count_up.h"
#include "menu/rules/licence_table.h"
#include "menu/rules/seasons.h"
#include "menu/rules/setting_choices.h"
#include "menu/rules/tallies.h"
#include "menu/rules/unlocks.h"
#include "player/campaign.h"
#include "support/test_run.h"

namespace hn {
namespace {

// Level, progress within it and its length must fit together: level 10 begins at 12800 and spans
// 6662, so level 11 begins at 19462. Negative experience counts as none. Level 99 is the last, and
// its bar stays full however much more is earned.
TEST(Licence, LevelAndProgressFollowExperience) {
  const struct {
    int experience, level, done, span;
  } cases[] = {
      {-5, 1, 0, 25},
      {24, 1, 24, 25},
      {25, 2, 0, 75},
      {12800, 10, 0, 6662},
      {19462, 11, 0, 6948},
      {4327528, 98, 0, 123702},
      {4451230, 99, 123702, 123702},
      {5000000, 99, 123702, 123702},
  };
  for (const auto& c : cases) {
    const LicenceProgress progress = LicenceTable().ProgressOf(c.experience);
    EXPECT_EQ(std::tie(progress.level, progress.done, progress.span), std::tie(c.level, c.done, c.span))
        << c.experience;
  }
  EXPECT_EQ(LicenceNameKey(42), "License_level_hnqr_10");
}

// Completion looks at the challenges and not the stars, so the second row is complete with 0
// stars. The counts have to match exactly: the last row has 4 where a full set has 3, and is not
// complete.
TEST(Tallies, ChallengesCountByDifficulty) {
  const struct {
    LevelRecord level;
    Tally tally;
    bool complete;
  } cases[] = {
      {{3, 2, 2, 1, 1}, {3, 1, 3, 2}, true},  {{0, 2, 2, 1, 1}, {0, 1, 3, 2}, true},
      {{3, 2, 2, 1, 0}, {3, 1, 2, 2}, false}, {{1, 1, 1, 0, 0}, {1, 1, 1, 0}, false},
      {{3, 2, 2, 2, 1}, {3, 1, 4, 2}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TallyOf(c.level), c.tally);
    EXPECT_EQ(IsFullyCompleted(c.level), c.complete);
  }

  // Just the stars are carried into the season's tally, although the record has a challenge done
  // too.
  Tally season;
  AddSeasonalProgressAndChallenges(season, {.stars = 2, .noCrashes = 2});
  EXPECT_EQ(season, Tally{.stars = 2});
}

// 3 of 24 is 12.5 and goes down to 12, while 9 of 24 is 37.5 and goes up to 38. A full level holds
// 3 + 1 + 3 + 2 = 9 points, so 14 levels make 126.
TEST(Tallies, PercentagesRoundHalvesToEven) {
  EXPECT_EQ(WholePercent(3, 24), 12);
  EXPECT_EQ(WholePercent(9, 24), 38);
  EXPECT_EQ(WholePercent(126, FullTally(14).Points()), 100);
}

// Progress 2 is passed and 1 is open; 0 is locked unless the lesson begins a course. The first two
// categories are one course of six, the third is three courses of two.
TEST(Unlocks, EachTrainingCourseBeginsOpen) {
  using enum LessonState;
  const auto states = [](int category, std::vector<int> progress) {
    std::vector<LessonState> result;
    for (int i = 0; i < kLessonsPerCategory; ++i) result.push_back(LessonStateOf(category, i, progress[i]));
    return result;
  };
  EXPECT_EQ(states(0, {2, 1, 0, 0, 0, 0}), (std::vector{Passed, Open, Locked, Locked, Locked, Locked}));
  EXPECT_EQ(states(1, {0, 0, 0, 0, 0, 0}), (std::vector{Open, Locked, Locked, Locked, Locked, Locked}));
  EXPECT_EQ(states(2, {0, 0, 0, 0, 0, 0}), (std::vector{Open, Locked, Open, Locked, Open, Locked}));
}

// A threshold counts when the old value lies below it and the new one reaches it. Going from 50 to
// 1600 also passes the one at 100, yet a single mode is named. An old value of 0 gives no news at
// all.
TEST(Unlocks, OnlyAThresholdPassedSinceTheRecordIsNews) {
  const LicenceTable licence;
  EXPECT_EQ(NewlyOpenedMode(licence, 99, 100), LicensedMode::Rodeo);
  EXPECT_EQ(NewlyOpenedMode(licence, 100, 399), std::nullopt);
  EXPECT_EQ(NewlyOpenedMode(licence, 50, 1600), LicensedMode::RandomDelivery);
  EXPECT_EQ(NewlyOpenedMode(licence, 0, 12800), std::nullopt);

  EXPECT_EQ(NewlyOpenedWarehouse(_starsToUnlockWarehouse, 7, 16), 1);
  EXPECT_EQ(NewlyOpenedWarehouse(_starsToUnlockWarehouse, 8, 14), std::nullopt);
  EXPECT_EQ(NewlyOpenedWarehouse(_starsToUnlockWarehouse, 0, 40), std::nullopt);
}

// Step 15 is halfway. Two steps of a difference of 10 come to 0.67, cut towards zero both ways, so
// counting down still shows 1010 and not 1009.
TEST(CountUp, TruncatesAndShowsEveryDigitOfLargeAmounts) {
  constexpr int kMost = std::numeric_limits<int>::max();
  EXPECT_EQ(CountUpValue(1000, 1010, 2), 1000);
  EXPECT_EQ(CountUpValue(1010, 1000, 2), 1010);
  EXPECT_EQ(CountUpValue(0, 900'000'000, 15), 450'000'000);
  EXPECT_EQ(CountUpValue(0, kMost, kCountUpSteps), kMost);

  // The labels show every digit, beyond what a float holds (2^24) too, in the run's number format.
  const TestRun run;
  // Counting down from 100,000,001, half is 50,000,000.5; the cut leaves 50,000,001. The rows from
  // 16,777,217 up would lose digits in a float.
  const struct {
    int from, to, step;
    const char* text;
  } kTexts[] = {
      {0, 1234, kCountUpSteps, "1,234"},         {0, 16'777'217, kCountUpSteps, "16,777,217"},
      {16'777'216, 16'777'246, 1, "16,777,217"}, {0, 123'456'789, kCountUpSteps, "123,456,789"},
      {100'000'001, 0, 15, "50,000,001"},        {0, kMost, kCountUpSteps, "2,147,483,647"},
  };
  for (const auto& c : kTexts) EXPECT_EQ(CountUpText(c.from, c.to, c.step), c.text) << c.from << " to " << c.to;

  // Separators are skipped, including the narrow no-break space. Text without digits and numbers
  // too large for int both give 0.
  EXPECT_EQ(DigitsOf("1\u202f234,567"), 1234567);
  EXPECT_EQ(DigitsOf("none"), 0);
  EXPECT_EQ(DigitsOf("99,999,999,999"), 0);
}

TEST(Seasons, DatesAreDayThenMonth) {
  EXPECT_EQ(ParseDayOfYear("05/11"), (DayOfYear{.month = 11, .day = 5}));
  // Both parts need two digits and a slash between them, nothing may follow, and the day must
  // exist in its month.
  for (const char* text : {"", "5/11", "11-05", "31/04", "01/13", "00/01", "01/012"}) {
    EXPECT_EQ(ParseDayOfYear(text), std::nullopt) << text;
  }
}

TEST(SettingChoices, ArrowsGoRoundInOppositeDirections) {
  const struct {
    PlayerSetting setting;
    bool gamepad;
    std::vector<int> rightwards;
  } cases[] = {
      {SETTING_CONTROLS_MODE, true, {0, 1, 2, 0}},
      {SETTING_CONTROLS_MODE, false, {0, 1, 0}},
      {SETTING_WHEEL_SENSITIVITY, false, {1, 0, 2, 3, 1}},
      {SETTING_QUALITY, false, {0, 3, 2, 1, 0}},
      {SETTING_DIFFICULTY, false, {0, 1, 3, 2, 0}},
      {SETTING_FRAME_RATE, false, {0, 2, 1, 0}},
      {SETTING_DEFAULT_CAMERA, false, {0, 1, 2, 0}},
      {SETTING_SKIP_PARKING, false, {0, 1, 0}},
      {SETTING_QUALITY, false, {7, 7}},
  };
  // Each neighbouring pair is tried both ways, so the lists give the order on screen, not the
  // numeric one: quality goes 0, 3, 2, 1. A value that is no choice, such as 7, stays put.
  for (const auto& c : cases) {
    for (size_t i = 1; i < c.rightwards.size(); ++i) {
      EXPECT_EQ(StepSetting(c.setting, c.rightwards[i - 1], +1, c.gamepad), c.rightwards[i]) << c.setting;
      EXPECT_EQ(StepSetting(c.setting, c.rightwards[i], -1, c.gamepad), c.rightwards[i - 1]) << c.setting;
    }
  }
}

}  // namespace
}  // namespace hn
