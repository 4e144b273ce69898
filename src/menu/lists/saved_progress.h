#pragma once

#include "engine/ui/label.h"
#include "menu/rules/tallies.h"
#include "menu/widgets/main_menu_button.h"

// What the lists read from the player's progress, and the ways in which they all show it.
namespace hn {

LevelRecord RecordOf(int levelId);

/// The stored progress of the levels from `firstId` to `lastId`, summed.
int StarsOfLevels(int firstId, int lastId);

/// Gives a level button its stars and, with all challenges done, its mark.
void ShowLevelResult(mainMenuButton& button, int levelId);

/// Labels that read "done/total". Any of them may be missing.
struct TallyLabels {
  Handle<Label> stars;
  Handle<Label> easy;
  Handle<Label> normal;
  Handle<Label> hard;

  void Show(const Tally& done, int levels) const;
};

/// How far a game mode is played, on its button of the play screen.
struct ModeTotal {
  Handle<ProgressBar> bar;
  Handle<Label> percent;
  Handle<Object> exclamation;  ///< Until the mode has been tried.

  void Show(int done, int total) const;
};

}  // namespace hn
