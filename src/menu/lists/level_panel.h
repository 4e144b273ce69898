#pragma once

#include "menu/lists/saved_progress.h"
#include "menu/widgets/parts.h"
#include "player/level_ids.h"

namespace hn {

/// The panel beside a list of levels: the chosen level's challenges, the difficulty and the start button.
/// The career has one and the seasonal warehouse another.
class LevelPanel {
public:
  struct View {
    Handle<Label> title;
    Handle<Object> hint;  ///< In the start button's place while no level is chosen.
    Handle<Object> _levelsStartButton;
    Handle<Object> _infoLevelLocked;
    Handle<Label> _levelsEasyChallengesLabel;
    Handle<Label> _levelsNormalChallengesLabel;
    Handle<Label> _levelsHardChallengesLabel;

    Handle<Object> _challengesGridBase;
    Handle<Object> noChallenges;  ///< In the grid's place on zen.
    Handle<Sprite> _easyChallengesIcon;
    Handle<Sprite> _normalChallengesIcon;
    Handle<Sprite> _hardChallengesIcon;
    Picture _easyChalSpr;
    Picture _normalChalSpr;
    Picture _hardChalSpr;
    Picture _lockedChalSpr;

    Handle<Label> _currentDifficultyLabelInLevels;
    Handle<Object> _difficultyDescriptionBase;
    Handle<Object> _zenDescription;
    Handle<Object> _easyDescription;
    Handle<Object> _normalDescription;
    Handle<Object> _hardDescription;
    Color _zenColor;
    Color _easyColor;
    Color _normalColor;
    Color _hardColor;
  } view;

  /// Shows the tallies of the level that stands at `number` in its list.
  void SetupStarsForLevel(int levelId, int number) const;

  /// Offers the chosen level's start, or says that it is locked.
  void Offer(bool open) const;
  void OfferNothing() const;

  /// Names the difficulty, and dims the challenges that cannot be won on it.
  void SetChallengesToDifficulty() const;
  void ToggleDifficultyDescription() const;
};

}  // namespace hn
