#pragma once

#include <optional>

#include "hud/rules/level_bonuses.h"
#include "hud/rules/level_kind.h"

namespace hn {

/// Which summary a level gets. Seasonal and random-delivery levels count as Career.
enum class SummaryMode { Tutorial, Training, Career, Survival, Rodeo };

/// Everything about a finished run that its result depends on.
struct LevelOutcome {
  SummaryMode mode = SummaryMode::Career;
  bool failed = false;
  int levelId = 0;
  int storedProgress = 0;  ///< The level's stars before this run is written.
  Difficulty difficulty = Difficulty::Normal;
  Season season = Season::None;
  int palletsDelivered = 0;
  int palletsToDeliver = 0;
  int crashes = 0;      ///< Those that cost score.
  int trueCrashes = 0;  ///< Cleared ones too.
  int lettersCollected = 0;
  float time = 0;
  float timeForBestScore = 0;        ///< Rodeo only.
  float experienceForFinishing = 0;  ///< Training only.
  LevelBonuses bonuses;
};

/// The score that a perfect run reaches, and the scores that earn the stars.
struct ScoreScale {
  float _maxScore = 0;
  int _scoreForFirstRating = 0;
  int _scoreForSecondRating = 0;
  int _scoreForThirdRating = 0;
};

struct SummaryResult {
  int levelId = 0;
  bool levelRepeat = false;
  bool levelFailed = false;
  bool boxAlreadyClaimed = false;
  int palletsDelivered = 0;
  int crashes = 0;
  int palletsScore = 0;  ///< In a rodeo, the points for the time.
  int crashPenalty = 0;
  int safeoperationbonus = 0;
  int finalScore = 0;
  int starsEarnedFinal = 0;
  float xp = 0;    ///< Stored units; the player sees a hundred times this.
  float cash = 0;  ///< Without challenge cash.
  float letters = 0;
  float _finalRatingPercentage = 0;  ///< The share of the full reward that the score earned, 0.25 to 1.
};

/// Experience is stored in units of this many shown points.
inline constexpr float kShownXpPerUnit = 100;

ScoreScale PrepareSummaryVariables(const LevelOutcome& outcome);
/// 0 to 3: each star from its threshold on.
int StarsFor(int score, const ScoreScale& scale);

/// `keptRating` is the first result's rating when the crashes are cleared afterwards: clearing buys stars, not pay.
SummaryResult ComputeSummaryResult(const LevelOutcome& outcome, std::optional<float> keptRating = {});

/// Experience and cash before the rating is applied.
float ComputeXp(const LevelOutcome& outcome);
float ComputeCash(const LevelOutcome& outcome);
float ComputeLettersReward(const LevelOutcome& outcome);

/// Cash for finishing the level at `position` in the campaign, before multipliers.
int CompletionCash(int position);

/// Whether the mode earns stars, score lines and letters.
bool IsScored(SummaryMode mode);

/// Cash to drive on after an all-or-nothing crash.
int GetClearCrashesPrice(LevelKind kind, int resourcesLevel);

}  // namespace hn
