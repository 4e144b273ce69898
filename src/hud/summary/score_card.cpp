/*
 * Fills in the score card and then plays it as a timed sequence. `Prepare` writes the star
 * thresholds and hides the earned stars and the score lines, so it has to run before `Play` brings
 * them in: stars, pallets, then crashes and the clean-run bonus where driving is judged, and the
 * total last. Each step is a routine that the sequence waits for before it starts the next.
 */
#include "hud/summary/score_card.h"

#include <fmt/format.h>

#include "core/texts.h"
#include "engine/scene/object.h"
#include "engine/ui/grid.h"
#include "engine/ui/localization.h"
#include "player/sound_manager.h"

namespace hn {
namespace {

constexpr float kStepSeconds = 0.25f;

// Writes only the points. A caller whose line name varies sets it beforehand, so that the line
// does not appear with an old caption.
void Reveal(const ScoreCard::Line& line, const std::string& points) {
  line.points->SetText(points);
  line.root->SetActive(true);
  Sound().PlaySelectedSound("summary_line");
}

// Decides both the grid's layout and the sequence, which must agree: only a career run outside Zen
// gets the crash and bonus lines.
bool JudgesDriving(const LevelOutcome& outcome) {
  return outcome.mode == SummaryMode::Career && outcome.difficulty != Difficulty::Zen;
}

}  // namespace

void ScoreCard::Prepare(const LevelOutcome& outcome) const {
  // The lines of a judged run come in at places of their own; elsewhere the pallets sit over the total.
  view._summaryScoreGrid->hideInactive = !JudgesDriving(outcome);
  const ScoreScale scale = PrepareSummaryVariables(outcome);
  const std::array thresholds = {scale._scoreForFirstRating, scale._scoreForSecondRating, scale._scoreForThirdRating};
  for (size_t index = 0; index < view.stars.size(); ++index) {
    const Star& star = view.stars[index];
    star.threshold->SetText(NumberText(thresholds[index]));
    SetStarSpriteVisual(index, false);
    if (outcome.mode == SummaryMode::Survival) star.earned->picture = view.survivalStar;
    if (outcome.mode == SummaryMode::Rodeo) star.earned->picture = view.rodeoStar;
  }
  for (const Line& line : {view._summaryScorePalletsContainer, view._summaryScoreCrashesContainer,
                           view._summaryScoreCleanRunContainer, view._summaryScoreTotalContainer}) {
    line.root->SetActive(false);
  }
}

void ScoreCard::SetStarSpriteVisual(size_t star, bool earned) const {
  view.stars[star].earned->Owner().SetActive(earned);
}

// Takes its arguments by value because the routine is suspended between steps and may outlive the
// caller's objects.
Routine ScoreCard::Play(LevelOutcome outcome, SummaryResult result) const {
  co_await FillStarsVisual(result.starsEarnedFinal, kStepSeconds);
  co_await ShowPalletsLine(outcome.mode, result);
  if (JudgesDriving(outcome)) {
    co_await ShowCrashesLine(result);
    co_await ShowSafeOperatorBonusLine(result);
  }
  co_await ShowFinalScoreLine(result);
}

Routine ScoreCard::FillStarsVisual(int stars, float seconds) const {
  if (stars == 0) co_await Seconds(seconds);
  for (int star = 0; star < stars; ++star) {
    SetStarSpriteVisual(star, true);
    Sound().PlaySelectedSound(fmt::format("star_{}", star + 1));
    co_await Seconds(seconds / static_cast<float>(stars));
  }
}

Routine ScoreCard::ShowPalletsLine(SummaryMode mode, SummaryResult result) const {
  const Line& line = view._summaryScorePalletsContainer;
  // In a rodeo the same score field is presented as a time bonus, without a pallet count.
  line.name->SetText(mode == SummaryMode::Rodeo
                         ? Localize("TimeBonusLabel")
                         : fmt::format("{} ({})", Localize("PalletsDeliveredLabel"), result.palletsDelivered));
  Reveal(line, fmt::format("+ {}", result.palletsScore));
  co_await Seconds(kStepSeconds);
}

Routine ScoreCard::ShowCrashesLine(SummaryResult result) const {
  const Line& line = view._summaryScoreCrashesContainer;
  line.name->SetText(fmt::format("{} ({})", Localize("CrashesLabel"), result.crashes));
  Reveal(line, fmt::format("- {}", result.crashPenalty));
  co_await Seconds(kStepSeconds);
}

// A single crash loses the whole bonus. The line still appears, with +0.
Routine ScoreCard::ShowSafeOperatorBonusLine(SummaryResult result) const {
  Reveal(view._summaryScoreCleanRunContainer,
         result.crashes > 0 ? "+0" : fmt::format("+ {}", result.safeoperationbonus));
  co_await Seconds(kStepSeconds);
}

Routine ScoreCard::ShowFinalScoreLine(SummaryResult result) const {
  Reveal(view._summaryScoreTotalContainer, std::to_string(result.finalScore));
  co_await Seconds(0.05f);
}

}  // namespace hn
