#pragma once

#include "hud/manager_talking.h"
#include "menu/widgets/parts.h"

namespace hn {

/// The manager who steps in from the side to talk to the player.
class MenuGuide {
public:
  /// Dialogue ids.
  enum Dialogue { kIntroduction, kDifficultyQuestion, kRateQuestion, kUpdateQuestion };

  /// Where the model waits and where it stands, within its parent.
  static constexpr Vec3 kOffStage{52, -1.46f, 3.92f};
  static constexpr Vec3 kOnStage{42.48f, -1.46f, 3.92f};

  struct View {
    Handle<ManagerTalking> _talkingManager;
    Handle<Object> _talkingManagerWidget;
    Handle<Object> _talkingManagerModel;
    Handle<Object> _talkingManagerCamera;
    Handle<Object> _talkingManagerDialogueWindow;
  } view;

  explicit MenuGuide(Component& host) : _host(host) {}

  /// He comes in after `delay` seconds and says it.
  void Enter(Dialogue dialogue, float delay);
  /// Goes on with the dialogue whose id is the button's name.
  void TalkingManagerNext(const Object& button) const;
  void TweenTalkingManagerOut();
  bool IsTalking() const { return IsShown(view._talkingManagerDialogueWindow); }

private:
  void TweenTalkingManagerIn();
  void ShowDialogueWindow() const { Show(view._talkingManagerDialogueWindow); }
  void DisableTalkingManager() const { SetPresent(false); }
  void SetPresent(bool present) const;

  Component& _host;
};

}  // namespace hn
