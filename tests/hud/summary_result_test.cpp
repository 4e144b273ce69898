/*
 * Holds the scoring rules to exact numbers: star thresholds, score, xp, cash and the bonuses that
 * feed them. PrepareSummaryVariables gives the scale that StarsFor reads, while
 * ComputeSummaryResult takes a whole LevelOutcome and gives score, stars and pay together.
 * ComputeCash and ComputeBonuses are also tried alone, so a wrong total can be traced to its part.
 */
#include "hud/rules/summary_result.h"

#include <gtest/gtest.h>

#include <array>

namespace hn {
namespace {

using enum SummaryMode;

// A fully delivered level with id 1, which fixes its cash at CompletionCash(1), or 938. The two
// crash counts are separate because they do different work: `crashes` lowers the score, while
// `trueCrashes` still withholds the clean bonus after crashes have been cleared.
LevelOutcome TenPallets(Difficulty difficulty, int crashes = 0, int trueCrashes = 0) {
  return {.levelId = 1,
          .difficulty = difficulty,
          .palletsDelivered = 10,
          .palletsToDeliver = 10,
          .crashes = crashes,
          .trueCrashes = trueCrashes};
}

// Ten pallets make 10 * 250 = 2500, and outside zen, survival and rodeo a clean run adds 5%,
// giving 2625. Thresholds are shares of that maximum, rounded up: on normal 70% is 1837.5 and
// becomes 1838, 85% becomes 2232 and 95% becomes 2494. Easy uses 60, 80 and 92%, and the modes
// without the bonus use 50, 80 and 100%.
TEST(SummaryResultTest, EachStarBeginsAtItsThresholdInEveryKindOfLevel) {
  const struct {
    const char* name;
    LevelOutcome outcome;
    float max;
    std::array<int, 3> thresholds;
  } cases[] = {
      {"career, normal", TenPallets(Difficulty::Normal), 2625, {1838, 2232, 2494}},
      {"career, hard", TenPallets(Difficulty::Hard), 2625, {1838, 2232, 2494}},
      {"career, easy", TenPallets(Difficulty::Easy), 2625, {1575, 2100, 2415}},
      {"career, easy, seven pallets",
       {.difficulty = Difficulty::Easy, .palletsToDeliver = 7},
       1837.5f,
       {1103, 1470, 1691}},
      {"career, zen", TenPallets(Difficulty::Zen), 2500, {1250, 2000, 2500}},
      {"survival", {.mode = Survival, .palletsToDeliver = 7}, 1750, {875, 1400, 1750}},
      {"rodeo", {.mode = Rodeo, .palletsToDeliver = 1}, 250, {125, 200, 250}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ScoreScale scale = PrepareSummaryVariables(c.outcome);
    EXPECT_EQ(std::tuple(scale._maxScore, scale._scoreForFirstRating, scale._scoreForSecondRating,
                         scale._scoreForThirdRating),
              std::tuple(c.max, c.thresholds[0], c.thresholds[1], c.thresholds[2]));
    for (int star = 1; star <= 3; ++star) {
      const int threshold = c.thresholds[star - 1];
      EXPECT_EQ(StarsFor(threshold, scale), star) << "at the threshold of star " << star;
      // One point less must lose exactly one star, which catches a threshold that was rounded down
      // or compared with the wrong operator.
      EXPECT_EQ(StarsFor(threshold - 1, scale), star - 1) << "one below the threshold of star " << star;
    }
  }
}

TEST(SummaryResultTest, CrashesCostScoreStarsAndPay) {
  const struct {
    const char* name;
    LevelOutcome outcome;
    int score, stars;
    float xp, cash;
  } cases[] = {
      {"clean", TenPallets(Difficulty::Normal), 2625, 3, 50, 938},
      {"two crashes", TenPallets(Difficulty::Normal, 2, 2), 2400, 2, 50, 938},
      {"cleared crashes bring no bonus", TenPallets(Difficulty::Normal, 0, 2), 2500, 3, 50, 938},
      {"easy forgives one", TenPallets(Difficulty::Easy, 1, 1), 2450, 3, 50, 938},
      {"zen has no bonus", TenPallets(Difficulty::Zen), 2500, 3, 50, 938},
      {"hard teaches more", TenPallets(Difficulty::Hard), 2625, 3, 75, 938},
      {"a wreck still pays a quarter", TenPallets(Difficulty::Normal, 99, 99), 0, 0, 12.5f, 234.5f},
  };
  for (const auto& c : cases) {
    const SummaryResult result = ComputeSummaryResult(c.outcome);
    EXPECT_EQ(std::tuple(result.finalScore, result.starsEarnedFinal, result.xp, result.cash),
              std::tuple(c.score, c.stars, c.xp, c.cash))
        << c.name;
  }
}

TEST(SummaryResultTest, ClearingCrashesRaisesTheStarsButNotThePay) {
  const SummaryResult first = ComputeSummaryResult(TenPallets(Difficulty::Normal, 30, 30));
  // The second argument carries the rating of the first attempt into the new computation. The
  // score itself is worked out afresh without the 30 crashes, so it reaches 2500 and three stars
  // while the xp stays where it was.
  const SummaryResult second =
      ComputeSummaryResult(TenPallets(Difficulty::Normal, 0, 30), first._finalRatingPercentage);
  EXPECT_EQ(second.starsEarnedFinal, 3);
  EXPECT_EQ(second.xp, first.xp);
}

// Each mode maps its ids to a position on the one cash curve. Winter 120 is position 0 and pays
// 900, Haloween 166 is ten past 156 and pays 1310, and career 250 sits at 112. Stored progress
// halves the pay, from 6204 to 3102.
TEST(SummaryResultTest, CashGrowsAlongEachModesOwnScale) {
  for (const auto& [position, cash] : {std::pair{0, 900}, {1, 938}, {10, 1310}, {50, 3135}, {112, 6204}}) {
    EXPECT_EQ(CompletionCash(position), cash);
  }
  const struct {
    LevelOutcome outcome;
    int cash;
  } cases[] = {
      {{.mode = Career, .levelId = 250}, 6204},
      {{.mode = Career, .levelId = 250, .storedProgress = 1}, 3102},
      {{.mode = Career, .levelId = 179}, 938},
      {{.mode = Career, .levelId = 1, .bonuses = {._cashMultiplier = 2.25f}}, 2110},  // 2110.5, to even.
      {{.mode = Career, .levelId = 120, .season = Season::Winter}, 900},
      {{.mode = Career, .levelId = 166, .season = Season::Haloween}, 1310},
      {{.mode = Rodeo, .levelId = 172}, 1310},
      {{.mode = Survival, .levelId = 181}, CompletionCash(31)},
      {{.mode = Training, .levelId = 100}, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(ComputeCash(c.outcome), c.cash) << "level " << c.outcome.levelId;
}

// The score is 10000 * best time / time, less 50 for the crash: 20 seconds against 40 gives 20000
// - 50 = 19950.
TEST(SummaryResultTest, ARodeoIsScoredByItsTimeAndAFailedOnePaysNothing) {
  LevelOutcome run{.mode = Rodeo, .levelId = 172, .palletsDelivered = 1, .palletsToDeliver = 1, .crashes = 1};
  run.lettersCollected = 2;
  run.timeForBestScore = 40;
  for (const auto& [time, score] : {std::pair{40.0f, 9950}, {20.0f, 19950}, {80.0f, 4950}}) {
    run.time = time;
    EXPECT_EQ(ComputeSummaryResult(run).finalScore, score);
  }
  run.failed = true;
  const SummaryResult failed = ComputeSummaryResult(run);
  // The two letters collected above give the failed run something to lose. Adding the fields up
  // checks them together, as none of them should be below zero.
  EXPECT_EQ(failed.finalScore + failed.starsEarnedFinal + failed.xp + failed.cash + failed.letters, 0);
}

// Bonuses add up rather than multiply: doubled cash and the operator's 0.25 give 2.25, not 2.5.
// The operator's 12.4 percent counts as 12, which makes the xp factor 2.12.
TEST(SummaryResultTest, PowerUpsAndPerksStack) {
  const LevelBonuses all = ComputeBonuses({.doubleCash = true,
                                           .doubleLetters = true,
                                           .doubleXp = true,
                                           .extraTime = true,
                                           .operatorCash = 0.25f,
                                           .operatorXpPercent = 12.4f,
                                           .timeAdvantaged = true,
                                           .overtimeTrained = true,
                                           .riskTaker = true});
  EXPECT_EQ(
      std::tuple(all._cashMultiplier, all._xpMultiplier, all._lettersMultiplier, all._extraTime, all._crashPenalty),
      std::tuple(2.25f, 2.12f, 2, 15.0f, 100.0f));
  EXPECT_EQ(ComputeBonuses({.overtimeTrained = true})._extraTime, 10);
}

}  // namespace
}  // namespace hn
