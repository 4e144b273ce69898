/*
 * Turns a finished run into score, stars, experience, cash and letters. ComputeSummaryResult fills
 * the score first, because both the rating and the stars are read from it, then scales experience
 * and cash by the rating and leaves letters unscaled. The star thresholds and the score must agree
 * on who can earn the clean-run bonus, so both sides ask HasCleanRunBonus. Nothing is stored here;
 * the result depends only on the arguments and the campaign tables.
 */
#include "hud/rules/summary_result.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/rounding.h"
#include "player/campaign.h"

namespace hn {
namespace {

constexpr float _deliveryScore = 250;
constexpr float palletDeliveryXP = 5;
constexpr float _rodeoMaxPoints = 10000;
constexpr float kCleanRunShare = 0.05f;
// Goes together with kCleanRunShare: 100 percent for the pallets plus 5 for the bonus. Changing
// one alone would put the maximum out of a perfect run's reach or below it.
constexpr int kCleanRunPercent = 105;     // The maximum score of a run that earns the clean-run bonus.
constexpr float kFullRewardShare = 0.9f;  // Of the maximum score.
constexpr float kLowestRating = 0.25f;
constexpr float kHardXpFactor = 1.5f;

bool HasCleanRunBonus(const LevelOutcome& outcome) {
  return outcome.mode == SummaryMode::Career && outcome.difficulty != Difficulty::Zen;
}

/// In percent of the maximum score, so that a threshold that is a whole number stays one.
std::array<int, 3> StarPercents(const LevelOutcome& outcome) {
  if (!HasCleanRunBonus(outcome)) return {50, 80, 100};
  if (outcome.difficulty == Difficulty::Easy) return {60, 80, 92};
  // Ten pallets on Normal: the maximum is 2625 and the thresholds are 1838, 2232 and 2494. All ten
  // with one crash at 50 points score 2450, which is two stars.
  return {70, 85, 95};
}

void FillScore(const LevelOutcome& outcome, SummaryResult& result) {
  const float palletPoints = _deliveryScore * static_cast<float>(outcome.palletsDelivered);
  result.palletsScore = RoundToInt(palletPoints);
  result.crashPenalty = RoundToInt(outcome.bonuses._crashPenalty * static_cast<float>(outcome.crashes));
  // Counts cleared crashes as well, so paying to clear them does not bring the bonus back.
  if (HasCleanRunBonus(outcome) && outcome.trueCrashes == 0) {
    result.safeoperationbonus = RoundToInt(palletPoints * kCleanRunShare);
  }
  // A failed run keeps its pallet and penalty lines, while its final score stays 0.
  if (outcome.failed || !IsScored(outcome.mode)) return;

  if (outcome.mode == SummaryMode::Rodeo) {
    // Replaces the pallet points by points for time: matching the best time gives 10000, taking
    // twice as long gives 5000. The lower bound on the time avoids a division by zero.
    result.palletsScore = RoundToInt(_rodeoMaxPoints * (outcome.timeForBestScore / std::max(outcome.time, 0.0001f)));
    result.finalScore = result.palletsScore - result.crashPenalty;
  } else {
    result.finalScore = std::max(0, result.palletsScore + result.safeoperationbonus - result.crashPenalty);
  }
}

float RatingFor(int score, const ScoreScale& scale) {
  if (scale._maxScore <= 0) return 1;  // Nothing to deliver, so nothing was missed.
  // Full pay starts at 90 percent of the maximum: with 2625 that is 2362.5 points. A score of 0
  // still pays a quarter.
  return std::clamp(static_cast<float>(score) / (scale._maxScore * kFullRewardShare), kLowestRating, 1.0f);
}

/// The place on the campaign's pay scale that the level is worth.
int PayPosition(const LevelOutcome& outcome) {
  // Tested before the mode, since seasonal levels run as Career. The first level after the
  // season's offset gets position 0.
  if (outcome.season != Season::None) return outcome.levelId - GetSpecialBaseOffset(outcome.season) - 1;
  if (outcome.mode == SummaryMode::Survival) return outcome.levelId - 150;
  if (outcome.mode == SummaryMode::Rodeo) return outcome.levelId - 162;
  return GetLinearIndex(outcome.levelId);
}

}  // namespace

// Relies on the order of SummaryMode: Tutorial and Training must stay ahead of the scored modes.
bool IsScored(SummaryMode mode) { return mode > SummaryMode::Training; }

int StarsFor(int score, const ScoreScale& scale) {
  if (score >= scale._scoreForThirdRating) return 3;
  if (score >= scale._scoreForSecondRating) return 2;
  return score >= scale._scoreForFirstRating ? 1 : 0;
}

ScoreScale PrepareSummaryVariables(const LevelOutcome& outcome) {
  // Worked in double: 60 % of 2625 is 1575, where single precision makes it 1575.0001 and so 1576 once rounded up.
  double max = outcome.palletsToDeliver * static_cast<double>(_deliveryScore);
  if (HasCleanRunBonus(outcome)) max = max * kCleanRunPercent / 100;
  // Rounded up, so that a whole score just short of the exact share earns no star: 1837.5 becomes
  // 1838.
  const auto threshold = [max](int percent) { return static_cast<int>(std::ceil(max * percent / 100)); };
  const auto [first, second, third] = StarPercents(outcome);
  return {static_cast<float>(max), threshold(first), threshold(second), threshold(third)};
}

SummaryResult ComputeSummaryResult(const LevelOutcome& outcome, std::optional<float> keptRating) {
  SummaryResult result{.levelId = outcome.levelId,
                       .levelRepeat = outcome.storedProgress > 0,
                       .levelFailed = outcome.failed,
                       .boxAlreadyClaimed = outcome.storedProgress == 3,
                       .palletsDelivered = outcome.palletsDelivered,
                       .crashes = outcome.crashes};
  FillScore(outcome, result);

  const ScoreScale scale = PrepareSummaryVariables(outcome);
  // A kept rating replaces the one from the new score, while the stars below still follow the new
  // score. Unscored modes pay in full.
  result._finalRatingPercentage = IsScored(outcome.mode) ? keptRating.value_or(RatingFor(result.finalScore, scale)) : 1;
  if (outcome.failed) return result;

  result.starsEarnedFinal = StarsFor(result.finalScore, scale);
  result.xp = ComputeXp(outcome) * result._finalRatingPercentage;
  result.cash = ComputeCash(outcome) * result._finalRatingPercentage;
  result.letters = ComputeLettersReward(outcome);
  return result;
}

float ComputeXp(const LevelOutcome& outcome) {
  float xp = palletDeliveryXP * static_cast<float>(outcome.palletsDelivered);
  if (outcome.mode == SummaryMode::Tutorial) xp = 1;
  if (outcome.mode == SummaryMode::Training) xp = outcome.experienceForFinishing;
  // Seasonal levels also run as Career, so they have to be excluded by name.
  if (outcome.mode == SummaryMode::Career && outcome.difficulty == Difficulty::Hard && outcome.season == Season::None) {
    xp *= kHardXpFactor;
  }
  return xp * outcome.bonuses._xpMultiplier;
}

float ComputeCash(const LevelOutcome& outcome) {
  if (!IsScored(outcome.mode)) return 0;
  // A level that already has progress pays half.
  const float repeat = outcome.storedProgress > 0 ? 0.5f : 1.0f;
  const auto base = static_cast<float>(CompletionCash(PayPosition(outcome)));
  return static_cast<float>(RoundToInt(outcome.bonuses._cashMultiplier * base * repeat));
}

float ComputeLettersReward(const LevelOutcome& outcome) {
  return IsScored(outcome.mode) ? static_cast<float>(outcome.lettersCollected * outcome.bonuses._lettersMultiplier) : 0;
}

int CompletionCash(int position) {
  // Position 0 pays 900; position 10 pays about 59.9 + 350 + 900, rounded to 1310.
  return RoundToInt(3 * std::pow(static_cast<float>(position), 1.3f) + static_cast<float>(35 * position + 900));
}

int GetClearCrashesPrice(LevelKind kind, int resourcesLevel) {
  const int base = kind == LevelKind::Rodeo ? 1500 : kind == LevelKind::Survival ? 1000 : 500;
  // Rodeo level 3 costs 1500 + 150 = 1650.
  return base + 50 * resourcesLevel;
}

}  // namespace hn
