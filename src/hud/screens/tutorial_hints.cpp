#include "hud/screens/tutorial_hints.h"

#include "forklift/forklift_controller.h"
#include "levels/delivery/delivery_trigger.h"
#include "levels/delivery/level_manager.h"

namespace hn {
namespace {

/// How far from its place, in metres, a pallet set down is near enough to be nudged on instead of fetched.
constexpr float kNearly = 3;

}  // namespace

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
  if (trigger->Holds(pallet)) return Step::Lower;
  const Vec3 off = pallet.Owner().Position() - place->Position();
  return glm::length(Vec2(off.x, off.z)) < kNearly ? Step::Nearly : Step::Fetch;
}

Object* TutorialHints::Goal(Step step) const {
  switch (step) {
    case Step::Lift:
      // Before the first lift the floor's arrows lead there, and the truck's arrow points the last stretch.
      return _level._lm && !_level._lm->_pallets.empty() && !_arrow._directionalArrowTarget
                 ? &_level._lm->_pallets.front()->Owner()
                 : nullptr;
    case Step::Nearly: return PlaceOfLiftedPallet();
    case Step::Fetch: return &_level._lm->_lastPickedPalletID->Owner();
    default: return nullptr;
  }
}

void TutorialHints::Update() const {
  constexpr std::array kTouchKeys = {"Tutorial_Hint_Drive", "Tutorial_Hint_Lift",   "Tutorial_Hint_Carry",
                                     "Tutorial_Hint_Lower", "Tutorial_Hint_Nearly", "Tutorial_Hint_Leave",
                                     "Tutorial_Hint_Lift"};
  constexpr std::array kGamepadKeys = {"Tutorial_Hint_DriveGamepad", "Tutorial_Hint_LiftGamepad", "Tutorial_Hint_Carry",
                                       "Tutorial_Hint_LowerGamepad", "Tutorial_Hint_Nearly",      "Tutorial_Hint_Leave",
                                       "Tutorial_Hint_LiftGamepad"};
  const bool shown = !_controls._controlsLocked;
  const Step step = CurrentStep();
  const auto& keys = ControlSchemes::Stored() == ControlScheme::Gamepad ? kGamepadKeys : kTouchKeys;
  if (const char* key = keys[static_cast<int>(step)]; view.text->Key() != key) view.text->SetKey(key);

  view._steeringPopupOnHUD->SetActive(shown);
  view.drive->SetActive(shown && step == Step::Drive);
  view.raise->SetActive(shown && (step == Step::Lift || step == Step::Nearly || step == Step::Fetch));
  view.lower->SetActive(shown && step == Step::Lower);
  view.reverse->SetActive(shown && step == Step::Leave);
  // Setting it down clears the arrow. Near its place, the place is still where the pallet has to go; far from it,
  // the pallet has to be fetched first.
  if (Object* goal = Goal(step); goal && _arrow._directionalArrowTarget != goal) _arrow.SetDirectionalArrowTarget(goal);
}

}  // namespace hn
