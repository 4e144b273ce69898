#pragma once

#include "menu/home/home_menu.h"
#include "menu/prompts/guide.h"
#include "player/level_ids.h"

namespace hn {

/// A new player's first visit: the guide's welcome and the choice of a difficulty.
class Introduction {
public:
  struct View {
    /// In the order of `Difficulty`. Child 0 of each is its plain look, and child 1 its chosen one.
    Objects _allDifficultyButtons;
    Handle<Object> _difficultyQuestion;
    Handle<Object> _difficultyContinueButton;
  } view;

  Introduction(MenuScreens& screens, MenuGuide& guide, SettingsMenu& settings, HomeMenu& home)
      : _screens(screens), _guide(guide), _settings(settings), _home(home) {}

  void StartTutorialInMenu();
  void SelectDifficulty(Difficulty difficulty);
  void TalkingManagerFinishTalking();

private:
  MenuScreens& _screens;
  MenuGuide& _guide;
  SettingsMenu& _settings;
  HomeMenu& _home;
};

}  // namespace hn
