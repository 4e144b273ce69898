/*
 * Slides one popup at a time in from above, holds it and slides it out, by a chain of delayed
 * calls on the host. A notice that arrives meanwhile waits in a list, and the last call of the
 * chain shows the next. The showing flag stays set until the popup is destroyed.
 */
#include "hud/challenges/notices.h"

#include <utility>

#include "hud/hud_helpers.h"
#include "hud/widgets/challenge_completed_popup.h"
#include "player/sound_manager.h"

namespace hn {
namespace {

constexpr Vec3 kAboveScreen{0, 500, 0};
constexpr float kSlideSeconds = 0.5f;
constexpr float kShownSeconds = 3;

}  // namespace

void Notices::ShowChallengeCompletedPopup(const std::string& name, const std::string& additionalText) {
  if (_level.Is(LevelKind::Random)) return;
  if (std::exchange(_challengeCurrentlyShowing, true)) {
    _challengeNamesQueue.push_back({name, additionalText});
    return;
  }

  Object& popup = Scenes().Instantiate(view.popup, Vec3(0), kNoRotation, view.layer);
  popup.SetLocalPosition(kAboveScreen);
  popup.Get<ChallengeCompletedPopup>()->SetupPopup(name, additionalText);
  SlideTo(popup, Vec3(0), kSlideSeconds);
  _tempChallengePopup = popup;
  Sound().PlaySelectedSound("challenge_completed");
  // Counted from the start of the slide in, so the popup rests for 2.5 s and is gone after 3.5 s.
  _host.CallLater("TweenChallengePopupOut", kShownSeconds, [this] { TweenChallengePopupOut(); });
}

// The delayed calls run on, so a waiting notice still gets its turn.
void Notices::HideCurrent() { SetActiveSafe(_tempChallengePopup, false); }

void Notices::TweenChallengePopupOut() {
  SlideTo(*_tempChallengePopup, kAboveScreen, kSlideSeconds);
  _host.CallLater("AfterShowingChallenge", kSlideSeconds, [this] { AfterShowingChallenge(); });
}

void Notices::AfterShowingChallenge() {
  _tempChallengePopup->Destroy();
  // Must be cleared before the call below, which would otherwise queue the notice again.
  _challengeCurrentlyShowing = false;
  if (_challengeNamesQueue.empty()) return;
  const Notice next = std::move(_challengeNamesQueue.back());
  _challengeNamesQueue.pop_back();
  ShowChallengeCompletedPopup(next.name, next.additionalText);
}

}  // namespace hn
