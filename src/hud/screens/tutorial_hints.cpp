#include "hud/screens/tutorial_hints.h"

#include "forklift/forklift_controller.h"

namespace hn {

TutorialHints::Step TutorialHints::CurrentStep() const {
  if (_tally._totalPalletsDelivered >= _tally._totalPalletsToDeliver) return Step::Leave;
  if (_level._fController && _level._fController->forks._hasLoadOnForks) return Step::Carry;
  return _tutorial.HasTaughtLifting() ? Step::Lift : Step::Drive;
}

void TutorialHints::Update() const {
  constexpr std::array kTouchKeys = {"Tutorial_Hint_Drive", "Tutorial_Hint_Lift", "Tutorial_Hint_Carry",
                                     "Tutorial_Hint_Leave"};
  constexpr std::array kGamepadKeys = {"Tutorial_Hint_DriveGamepad", "Tutorial_Hint_LiftGamepad", "Tutorial_Hint_Carry",
                                       "Tutorial_Hint_Leave"};
  const bool shown = !_controls._controlsLocked;
  const Step step = CurrentStep();
  const auto& keys = ControlSchemes::Stored() == ControlScheme::Gamepad ? kGamepadKeys : kTouchKeys;
  if (const char* key = keys[static_cast<int>(step)]; view.text->Key() != key) view.text->SetKey(key);

  view._steeringPopupOnHUD->SetActive(shown);
  view.drive->SetActive(shown && step == Step::Drive);
  view.raise->SetActive(shown && step == Step::Lift);
  view.reverse->SetActive(shown && step == Step::Leave);
}

}  // namespace hn
