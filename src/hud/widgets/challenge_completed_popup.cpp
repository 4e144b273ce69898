/*
 * Fills the strip in one of two layouts, chosen by the additional text: a challenge with a tick
 * and a delayed strike-through, or a centred notice.
 */
#include "hud/widgets/challenge_completed_popup.h"

#include "hud/hud_helpers.h"

namespace hn {

void ChallengeCompletedPopup::SetupPopup(const std::string& name, const std::string& additionalText) {
  const bool challenge = !additionalText.empty();
  _ChallengeName->SetText(name);
  // Set afresh, since StrokeText leaves the completed colour on the label.
  _ChallengeName->color = _notCompletedColor;
  _ChallengeNameCentered->SetText(name);
  SetActiveSafe({_ChallengeName->Owner(), _AdditionalText->Owner(), tick}, challenge);
  _ChallengeNameCentered->Owner().SetActive(!challenge);
  if (challenge) CallLater("StrokeText", 2, [this] { StrokeText(); });
}

void ChallengeCompletedPopup::StrokeText() {
  _ChallengeName->color = _completedColor;
  _ChallengeName->SetText(StruckThrough(_ChallengeName->Text()));
}

}  // namespace hn
