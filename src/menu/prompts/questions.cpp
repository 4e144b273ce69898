#include "menu/prompts/questions.h"

#include "player/player_data_manager.h"

namespace hn {
namespace {

// Values of SETTING_RATE_PROMPT.
constexpr int kRateLater = 1;
constexpr int kRated = 2;

constexpr float kGuideDelay = 0.1f;

}  // namespace

bool GuideQuestions::IsRateQuestionDue() {
  return Player().run._askForReviewInMenu && Player().settings.GetPlayerSettings(SETTING_RATE_PROMPT) == kRateLater;
}

void GuideQuestions::ShowAppRateQuestion() {
  Player().run._askForReviewInMenu = false;
  _screens.DeactivateAllScreensTemp();
  _guide.Enter(MenuGuide::kRateQuestion, kGuideDelay);
}

void GuideQuestions::RateGameLater() {
  PlayMenuClick();
  Player().settings.ChangePlayerSettings(SETTING_RATE_PROMPT, kRateLater);
  Player().run._playerDeclinedThisSession = true;
  _guide.TweenTalkingManagerOut();
  _navigation.GoBackAfterPopup();
}

void GuideQuestions::RateTheGameAtStart() {
  _review.RateAndReview();
  _guide.TweenTalkingManagerOut();
  // Home first, for what it does on the way: changed settings are saved, the missions and panels refreshed.
  _navigation.Open({});
  Player().settings.ChangePlayerSettings(SETTING_RATE_PROMPT, kRated);
  // Only a list is reopened; the place is kept for the next question.
  using enum MenuPlace::Kind;
  const MenuPlace::Kind remembered = _screens._playerPosBeforeReviewQuestion.kind;
  if (remembered != Home && remembered != Play) _navigation.GoBackAfterPopup();
}

void GuideQuestions::ShowAppUpdateQuestion() {
  _screens.DeactivateAllScreens();
  _guide.Enter(MenuGuide::kUpdateQuestion, kGuideDelay);
}

void GuideQuestions::TryAgainInternetConnection() {
  PlayMenuClick();
  _guide.TweenTalkingManagerOut();
  _navigation.Open(std::exchange(_screens._playerPosBeforeReviewQuestion, {}));
}

}  // namespace hn
