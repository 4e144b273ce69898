/*
 * Brings the guide in over closed screens, stores the difficulty whose button is pressed, and
 * sends him away at the end. The choice can be changed until then, and each press leaves the
 * question hidden and the continue button shown.
 */
#include "menu/prompts/introduction.h"

#include "player/player_data_manager.h"

namespace hn {
namespace {

void ShowChosen(Object& button, bool chosen) {
  button.Child(0).SetActive(!chosen);
  button.Child(1).SetActive(chosen);
}

}  // namespace

void Introduction::StartTutorialInMenu() {
  _screens.DeactivateAllScreens();
  _guide.Enter(MenuGuide::kIntroduction, 0.2f);
}

void Introduction::Select(Difficulty difficulty, Object& button) {
  PlayMenuClick();
  // Clears the pressed button too, so it must come before that one is marked.
  DeselectDifficultiesDuringIntro();
  ShowChosen(button, true);
  Player().settings.ChangePlayerSettings(SETTING_DIFFICULTY, static_cast<int>(difficulty));
  _settings.SetDifficultyAndQualityInSettings();
}

void Introduction::DeselectDifficultiesDuringIntro() const {
  for (Object* button : view._allDifficultyButtons) ShowChosen(*button, false);
  Hide(view._difficultyQuestion);
  Show(view._difficultyContinueButton);
}

void Introduction::TalkingManagerFinishTalking() {
  _guide.TweenTalkingManagerOut();
  _home.Home(true);
}

}  // namespace hn
