/*
 * Holds the manager's parts and the two places he moves between. TweenTalkingManagerIn does not
 * activate him; Say does, so a caller needs both.
 */
#pragma once

#include "engine/core/event.h"
#include "hud/manager_talking.h"

namespace hn {

/// The shift manager, who slides in from the side of the screen to speak.
class TutorialGuide {
public:
  struct View {
    Handle<ManagerTalking> _talkingManager;
    Handle<Object> _talkingManagerModel;
    Handle<Object> _talkingManagerDialogueWindow;
  } view;

  Event<> onWindowShown;

  // Only x differs: he travels 1736 units sideways.
  static constexpr Vec3 kOnStage{264, -903, 929};
  static constexpr Vec3 kOffStage{2000, -903, 929};

  explicit TutorialGuide(Component& host) : _host(host) {}

  // The other methods use these handles unchecked, so this must hold before they are called.
  bool IsComplete() const {
    return view._talkingManager && view._talkingManagerModel && view._talkingManagerDialogueWindow;
  }
  void Say(int dialogue) const;
  void TweenTalkingManagerIn();
  void TweenTalkingManagerOut();

private:
  void ShowDialogueWindow() const;
  void DisableTalkingManager() const { view._talkingManager->Owner().SetActive(false); }

  Component& _host;
};

}  // namespace hn
