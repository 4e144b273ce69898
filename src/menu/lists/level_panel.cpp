#include "menu/lists/level_panel.h"

#include <fmt/format.h>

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
  view.tallies.Show(TallyOf(RecordOf(levelId)), 1);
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
  if (!choice) return;

  view._currentDifficultyLabelInLevels->SetKey(std::string(choice->label));
  view._currentDifficultyLabelInLevels->color = view.difficultyColors[difficulty];
  ShowOnly(view.difficultyDescriptions, difficulty);

  const int groups = kGroupsInPlay[difficulty];
  const bool described = IsShown(view._difficultyDescriptionBase);
  SetShown(view._challengesGridBase, groups > 0 && !described);
  SetShown(view.noChallenges, groups == 0 && !described);
  for (int group = 0; group < std::ssize(view.challengeIcons); ++group) {
    Sprite& icon = *view.challengeIcons[group];
    icon.picture = group < groups ? view.challengeSprites[group] : view._lockedChalSpr;
    icon.color = kWhite.WithAlpha(group < groups ? 1 : 0.3f);
  }
}

void LevelPanel::ToggleDifficultyDescription() const {
  SetShown(view._difficultyDescriptionBase, !IsShown(view._difficultyDescriptionBase));
  SetChallengesToDifficulty();
}

}  // namespace hn
