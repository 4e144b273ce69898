#pragma once

#include "menu/menu_navigation.h"
#include "menu/prompts/guide.h"
#include "menu/prompts/review_flow.h"

namespace hn {

/// What the guide asks of a player he knows: to rate the game, and to update it.
class GuideQuestions {
public:
  GuideQuestions(MenuScreens& screens, MenuGuide& guide, ReviewFlow& review, MenuNavigation& navigation)
      : _screens(screens), _guide(guide), _review(review), _navigation(navigation) {}

  /// Only one who has said "later" before is asked, after a few levels.
  static bool IsRateQuestionDue();
  void ShowAppRateQuestion();
  void RateGameLater();
  void RateTheGameAtStart();

  void ShowAppUpdateQuestion();
  /// Sends the guide away and returns to the remembered screen, which is then forgotten.
  void TryAgainInternetConnection();

private:
  MenuScreens& _screens;
  MenuGuide& _guide;
  ReviewFlow& _review;
  MenuNavigation& _navigation;
};

}  // namespace hn
