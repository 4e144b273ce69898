#pragma once

#include <array>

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
    TallyLabels tallies;

    Handle<Object> _challengesGridBase;
    Handle<Object> noChallenges;  ///< In the grid's place on zen.
    /// Of the easy, the normal and the hard challenges.
    std::array<Handle<Sprite>, 3> challengeIcons;
    std::array<Picture, 3> challengeSprites;
    Picture _lockedChalSpr;

    Handle<Label> _currentDifficultyLabelInLevels;
    Handle<Object> _difficultyDescriptionBase;
    /// Both in the order of `Difficulty`.
    Objects difficultyDescriptions;
    std::array<Color, 4> difficultyColors;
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
