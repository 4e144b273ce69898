#pragma once

#include <string>
#include <vector>

#include "hud/level/active_level.h"

namespace hn {

/// Shows notices and completed challenges at the top of the screen, one at a time and the newest first.
class Notices {
public:
  struct View {
    Handle<Object> layer;
    /// Makes an object with a `ChallengeCompletedPopup`.
    Template popup;
  } view;

  Notices(Component& host, const ActiveLevel& level) : _host(host), _level(level) {}

  void ShowChallengeCompletedPopup(const std::string& name, const std::string& additionalText);
  void Announce(const std::string& text) { ShowChallengeCompletedPopup(text, ""); }
  void HideCurrent();

private:
  struct Notice {
    std::string name;
    std::string additionalText;
  };

  void TweenChallengePopupOut();
  void AfterShowingChallenge();

  Component& _host;
  const ActiveLevel& _level;
  bool _challengeCurrentlyShowing = false;
  Handle<Object> _tempChallengePopup;
  std::vector<Notice> _challengeNamesQueue;
};

}  // namespace hn
