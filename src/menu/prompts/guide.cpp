/*
 * Walks the guide's model on and off and opens his dialogue window once he has arrived. The steps
 * are chained by delayed calls on the host: Enter schedules the walk in, which schedules the
 * window. The walk out hides the window at once, so IsTalking turns false before he has left.
 */
#include "menu/prompts/guide.h"

#include "engine/tween/tween.h"
#include "menu/menu_context.h"

namespace hn {
namespace {

constexpr float kWalkSeconds = 0.3f;

}  // namespace

void MenuGuide::Enter(Dialogue dialogue, float delay) {
  // A walk out may still have its switch-off pending, which would hide him again after he enters.
  _host.CancelCall("DisableTalkingManager");
  _host.CallLater("TweenTalkingManagerIn", delay, [this] { TweenTalkingManagerIn(); });
  SetPresent(true);
  view._talkingManager->Say(dialogue);
}

void MenuGuide::TalkingManagerNext(const Object& button) const {
  PlayMenuClick();
  view._talkingManager->Say(NumberInName(button));
}

void MenuGuide::TweenTalkingManagerIn() {
  view._talkingManagerModel->SetLocalPosition(kOffStage);
  TweenLocalPosition(*view._talkingManagerModel, kOnStage, kWalkSeconds).Eased(Ease::OutQuad);
  _host.CallLater("ShowDialogueWindow", kWalkSeconds, [this] { ShowDialogueWindow(); });
}

void MenuGuide::TweenTalkingManagerOut() {
  Hide(view._talkingManagerDialogueWindow);
  TweenLocalPosition(*view._talkingManagerModel, kOffStage, kWalkSeconds).Eased(Ease::InQuad);
  _host.CallLater("DisableTalkingManager", kWalkSeconds, [this] { DisableTalkingManager(); });
}

void MenuGuide::SetPresent(bool present) const {
  SetAllShown({view._talkingManager->Owner(), view._talkingManagerCamera, view._talkingManagerModel,
               view._talkingManagerWidget},
              present);
}

}  // namespace hn
