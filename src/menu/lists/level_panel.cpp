/*
 * Fills the panel from a level's record and from the difficulty setting, which are refreshed
 * independently of each other. The start button, the locked notice and the hint exclude one
 * another, and Offer and OfferNothing switch between them. The difficulty part reads back whether
 * the description is open, so that state lives in the shown object itself.
 */
#include "menu/lists/level_panel.h"

#include <fmt/format.h>

#include <array>

#include "engine/ui/localization.h"
#include "menu/rules/setting_choices.h"
#include "player/player_data_manager.h"

namespace hn {
namespace {

/// How many of the three groups of challenges count, in the order of `Difficulty`.
constexpr std::array kGroupsInPlay = {2, 3, 1, 0};

}  // namespace

void LevelPanel::SetupStarsForLevel(int levelId, int number) const {
  view.title->SetText(fmt::format("{} {}", Localize("LevelLabel"), number));
  const Tally tally = TallyOf(RecordOf(levelId));
  view._levelsEasyChallengesLabel->SetText(fmt::format("{0}/1", tally.easy));
  view._levelsNormalChallengesLabel->SetText(fmt::format("{0}/3", tally.normal));
  view._levelsHardChallengesLabel->SetText(fmt::format("{0}/2", tally.hard));
}

void LevelPanel::Offer(bool open) const {
  Hide(view.hint);
  SetShown(view._levelsStartButton, open);
  SetShown(view._infoLevelLocked, !open);
}

void LevelPanel::OfferNothing() const {
  Show(view.hint);
  Hide(view._levelsStartButton);
  Hide(view._infoLevelLocked);
}

void LevelPanel::SetChallengesToDifficulty() const {
  const int difficulty = Player().settings.GetPlayerSettings(SETTING_DIFFICULTY);
  const auto choice = ShownChoice(SETTING_DIFFICULTY, difficulty);
  // A setting without a choice leaves the panel as it was; past this point the value is used as an
  // index.
  if (!choice) return;

  view._currentDifficultyLabelInLevels->SetKey(std::string(choice->label));
  // Indexed by difficulty, so the order has to match kGroupsInPlay: normal, hard, easy, zen.
  const std::array colors = {view._normalColor, view._hardColor, view._easyColor, view._zenColor};
  view._currentDifficultyLabelInLevels->color = colors[difficulty];
  ShowOnly({view._normalDescription, view._hardDescription, view._easyDescription, view._zenDescription}, difficulty);

  const int groups = kGroupsInPlay[difficulty];
  const bool described = IsShown(view._difficultyDescriptionBase);
  // An open description hides both the grid and its substitute; once it is closed, exactly one of
  // the two is shown.
  SetShown(view._challengesGridBase, groups > 0 && !described);
  SetShown(view.noChallenges, groups == 0 && !described);
  const auto show = [this](Sprite& icon, const Picture& picture, bool inPlay) {
    icon.picture = inPlay ? picture : view._lockedChalSpr;
    icon.color = kWhite.WithAlpha(inPlay ? 1 : 0.3f);
  };
  // The groups count up from the easy one: normal has 2 in play, so only the hard icon gets the
  // locked picture and fades to 0.3.
  show(*view._easyChallengesIcon, view._easyChalSpr, groups >= 1);
  show(*view._normalChallengesIcon, view._normalChalSpr, groups >= 2);
  show(*view._hardChallengesIcon, view._hardChalSpr, groups >= 3);
}

void LevelPanel::ToggleDifficultyDescription() const {
  // Toggled first, because the refresh that follows decides from it whether the grid may be shown.
  SetShown(view._difficultyDescriptionBase, !IsShown(view._difficultyDescriptionBase));
  SetChallengesToDifficulty();
}

}  // namespace hn
