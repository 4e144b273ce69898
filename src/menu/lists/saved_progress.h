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

/// "done/total" of `levels` levels on four labels.
void ShowTally(const Tally& done, int levels, Label& stars, Label& easy, Label& normal, Label& hard);

/// How far a game mode is played, on its button of the play screen. The exclamation shows until it has been tried.
void ShowModeTotal(int done, int total, ProgressBar& bar, Label& percent, Object& exclamation);

}  // namespace hn
