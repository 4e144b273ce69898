/*
 * Declares the card that presents a result as stars and score lines. Once `view` is filled,
 * `Prepare` has to come before `Play`, which uncovers in turn what `Prepare` has hidden.
 */
#pragma once

#include <array>

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "hud/rules/summary_result.h"

namespace hn {

class Grid;

/// The stars and the score lines of the main summary, which appear one after the other.
class ScoreCard {
public:
  // `root` is switched on and off as a whole. `points` is rewritten at each reveal, `name` only on
  // lines whose caption varies.
  struct Line {
    Handle<Object> root;
    Handle<Label> name;
    Handle<Label> points;
  };

  // `threshold` is filled in whether or not the star is won; `earned` stays hidden until it is.
  struct Star {
    Handle<Sprite> earned;
    Handle<Label> threshold;
  };

  struct View {
    std::array<Star, 3> stars;
    Handle<Grid> _summaryScoreGrid;
    Picture survivalStar;
    Picture rodeoStar;
    Line _summaryScorePalletsContainer;
    Line _summaryScoreCrashesContainer;
    Line _summaryScoreCleanRunContainer;
    Line _summaryScoreTotalContainer;
  } view;

  /// Blanks the card.
  void Prepare(const LevelOutcome& outcome) const;
  Routine Play(LevelOutcome outcome, SummaryResult result) const;

private:
  void SetStarSpriteVisual(size_t star, bool earned) const;
  Routine FillStarsVisual(int stars, float seconds) const;
  Routine ShowPalletsLine(SummaryMode mode, SummaryResult result) const;
  Routine ShowCrashesLine(SummaryResult result) const;
  Routine ShowSafeOperatorBonusLine(SummaryResult result) const;
  Routine ShowFinalScoreLine(SummaryResult result) const;
};

}  // namespace hn
