#include "hud/screens/tutorial_hints.h"

#include "forklift/forklift_controller.h"
#include "levels/delivery/delivery_trigger.h"
#include "levels/delivery/level_manager.h"

namespace hn {

Object* TutorialHints::PlaceOfLiftedPallet() const {
  if (!_level._lm || !_level._lm->_lastPickedPalletID) return nullptr;
  const auto& pallets = _level._lm->_pallets;
  const auto found = std::ranges::find(pallets, _level._lm->_lastPickedPalletID);
  const auto index = static_cast<size_t>(found - pallets.begin());
  if (index >= _level._lm->_palletsDeliveryLocations.size()) return nullptr;
  return _level._lm->_palletsDeliveryLocations[index];
}

TutorialHints::Step TutorialHints::CurrentStep() const {
  if (_tally._totalPalletsDelivered >= _tally._totalPalletsToDeliver) return Step::Leave;
  Object* place = PlaceOfLiftedPallet();
  const DeliveryTrigger* trigger = place ? place->Get<DeliveryTrigger>() : nullptr;
  const bool carrying = _level._fController && _level._fController->forks._hasLoadOnForks;
  if (!trigger) return carrying ? Step::Carry : _tutorial.HasTaughtLifting() ? Step::Lift : Step::Drive;

  const palletBase& pallet = *_level._lm->_lastPickedPalletID;
  if (carrying) return trigger->IsOver(pallet.Owner().Position()) ? Step::Lower : Step::Carry;
  // Standing in its place, it counts within a second.
  return trigger->Holds(pallet) ? Step::Lower : Step::Nearly;
}

void TutorialHints::Update() const {
  constexpr std::array kTouchKeys = {"Tutorial_Hint_Drive", "Tutorial_Hint_Lift",   "Tutorial_Hint_Carry",
                                     "Tutorial_Hint_Lower", "Tutorial_Hint_Nearly", "Tutorial_Hint_Leave"};
  constexpr std::array kGamepadKeys = {"Tutorial_Hint_DriveGamepad", "Tutorial_Hint_LiftGamepad",
                                       "Tutorial_Hint_Carry",        "Tutorial_Hint_LowerGamepad",
                                       "Tutorial_Hint_Nearly",       "Tutorial_Hint_Leave"};
  const bool shown = !_controls._controlsLocked;
  const Step step = CurrentStep();
  const auto& keys = ControlSchemes::Stored() == ControlScheme::Gamepad ? kGamepadKeys : kTouchKeys;
  if (const char* key = keys[static_cast<int>(step)]; view.text->Key() != key) view.text->SetKey(key);

  view._steeringPopupOnHUD->SetActive(shown);
  view.drive->SetActive(shown && step == Step::Drive);
  view.raise->SetActive(shown && (step == Step::Lift || step == Step::Nearly));
  view.lower->SetActive(shown && step == Step::Lower);
  view.reverse->SetActive(shown && step == Step::Leave);
  // Setting it down clears the arrow, but the place is still where the pallet has to go.
  if (step == Step::Nearly) {
    if (Object* place = PlaceOfLiftedPallet(); _arrow._directionalArrowTarget != place) {
      _arrow.SetDirectionalArrowTarget(place);
    }
  }
}

}  // namespace hn
