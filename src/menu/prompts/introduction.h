#pragma once

#include "menu/home/home_menu.h"
#include "menu/prompts/guide.h"
#include "player/level_ids.h"

namespace hn {

/// A new player's first visit: the guide's welcome and the choice of a difficulty.
class Introduction {
public:
  struct View {
    /// Child 0 of each is its plain look, and child 1 its chosen one.
    Objects _allDifficultyButtons;
    Handle<Object> _difficultyZenButton;
    Handle<Object> _difficultyEasyButton;
    Handle<Object> _difficultyNormalButton;
    Handle<Object> _difficultyHardButton;
    Handle<Object> _difficultyQuestion;
    Handle<Object> _difficultyContinueButton;
  } view;

  Introduction(MenuScreens& screens, MenuGuide& guide, SettingsMenu& settings, HomeMenu& home)
      : _screens(screens), _guide(guide), _settings(settings), _home(home) {}

  void StartTutorialInMenu();
  void SelectDifficulty_Zen() { Select(Difficulty::Zen, *view._difficultyZenButton); }
  void SelectDifficulty_Easy() { Select(Difficulty::Easy, *view._difficultyEasyButton); }
  void SelectDifficulty_Normal() { Select(Difficulty::Normal, *view._difficultyNormalButton); }
  void SelectDifficulty_Hard() { Select(Difficulty::Hard, *view._difficultyHardButton); }
  void TalkingManagerFinishTalking();

private:
  void Select(Difficulty difficulty, Object& button);
  void DeselectDifficultiesDuringIntro() const;

  MenuScreens& _screens;
  MenuGuide& _guide;
  SettingsMenu& _settings;
  HomeMenu& _home;
};

}  // namespace hn
