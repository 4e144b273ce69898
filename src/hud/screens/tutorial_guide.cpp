/*
 * Slides the manager's model in and out and times his speech window to the slides: it opens when
 * he has arrived and closes before he leaves.
 */
#include "hud/screens/tutorial_guide.h"

#include "hud/hud_helpers.h"

namespace hn {
namespace {

constexpr float kSlideSeconds = 0.3f;

}  // namespace

void TutorialGuide::Say(int dialogue) const {
  view._talkingManager->Owner().SetActive(true);
  view._talkingManager->Say(dialogue);
}

void TutorialGuide::TweenTalkingManagerIn() {
  // A slide out less than 0.3 seconds ago still has its switch-off pending, which would hide him
  // in mid-sentence.
  _host.CancelCall("DisableTalkingManager");
  view._talkingManagerModel->SetLocalPosition(kOffStage);
  SlideTo(*view._talkingManagerModel, kOnStage, kSlideSeconds);
  _host.CallLater("ShowDialogueWindow", kSlideSeconds, [this] { ShowDialogueWindow(); });
}

void TutorialGuide::ShowDialogueWindow() const {
  view._talkingManagerDialogueWindow->SetActive(true);
  onWindowShown();
}

void TutorialGuide::TweenTalkingManagerOut() {
  view._talkingManagerDialogueWindow->SetActive(false);
  SlideTo(*view._talkingManagerModel, kOffStage, kSlideSeconds, Ease::InQuad);
  _host.CallLater("DisableTalkingManager", kSlideSeconds, [this] { DisableTalkingManager(); });
}

}  // namespace hn
