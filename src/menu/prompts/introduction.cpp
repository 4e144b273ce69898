#include "menu/prompts/introduction.h"

#include "player/player_data_manager.h"

namespace hn {

void Introduction::StartTutorialInMenu() {
  _screens.DeactivateAllScreens();
  _guide.Enter(MenuGuide::kIntroduction, 0.2f);
}

void Introduction::SelectDifficulty(Difficulty difficulty) {
  PlayMenuClick();
  const int chosen = static_cast<int>(difficulty);
  for (int i = 0; i < std::ssize(view._allDifficultyButtons); ++i) {
    view._allDifficultyButtons[i]->Child(0).SetActive(i != chosen);
    view._allDifficultyButtons[i]->Child(1).SetActive(i == chosen);
  }
  Hide(view._difficultyQuestion);
  Show(view._difficultyContinueButton);
  Player().settings.ChangePlayerSettings(SETTING_DIFFICULTY, chosen);
  _settings.SetDifficultyAndQualityInSettings();
}

void Introduction::TalkingManagerFinishTalking() {
  _guide.TweenTalkingManagerOut();
  _home.Home(true);
}

}  // namespace hn
