/*
 * Plays scripted keys, taps and pad presses against the ad, privacy and review screens and
 * collects what each callback receives in answers, whose order then shows which screen gave which
 * result.
 */
#include "services/service_screens.h"

#include "support/play_test.h"

namespace hn {
namespace {

using testing::ElementsAre;

class ServiceScreensTest : public PlayTest {
protected:
  ServiceScreensTest() {
    driver.LaunchInto("Empty", [] { Scenes().Register("Empty", [] {}); });
  }

  static IServiceScreens& Screens() { return App().Require<IServiceScreens>(); }
  auto Record() {
    return [this](int answer) { answers.push_back(answer); };
  }

  std::vector<int> answers;
};

TEST_F(ServiceScreensTest, TheAdPaysOnlyOnceItsTimeIsOverAlsoInAPausedLevel) {
  Time().scale = 0;
  Screens().ShowHouseAd(5, Record());
  // Only about 4.6 s of the ad's 5 have passed at this tap, so closing it answers false.
  Play("key Enter 0.1; wait 4.5; tap Button_CloseAd");
  Screens().ShowHouseAd(5, Record());
  Scenes().Load("Empty");
  Play("wait 5.1; pad South 1; pad South 0");
  EXPECT_THAT(answers, ElementsAre(false, true));
  EXPECT_THAT(TappableButtons(), testing::IsEmpty());
}

TEST_F(ServiceScreensTest, TheFormsAnswerWhatThePlayerChose) {
  Screens().ShowPrivacyForm(true, Record());
  Play("wait 1; key Up 0.1; key Up 0.1; key Right 0.1; key Escape 0.1");
  Screens().ShowReviewPrompt(Record());
  Play("wait 1; tap Button_Star4; tap Button_SendReview");
  Screens().ShowReviewPrompt(Record());
  // Picking stars is not enough: closed without sending, the prompt answers 0 and not 2.
  Play("wait 1; tap Button_Star2; tap Button_CloseService");
  EXPECT_THAT(answers, ElementsAre(false, 4, 0));
}

}  // namespace
}  // namespace hn
