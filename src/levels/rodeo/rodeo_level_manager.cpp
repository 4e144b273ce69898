/*
 * Runs a rodeo task on top of the delivery flow: pallet events move the markers, update the
 * delivery status and drive the HUD's counter and arrow, and the summary opens once all pallets
 * are delivered. With checkpoints, the delivery location stays hidden until the last one is
 * passed. A stacking task surveys its checkers at intervals and ends when the stack is complete.
 */
#include "levels/rodeo/rodeo_level_manager.h"

#include "engine/scene/application.h"

namespace hn {

RodeoLevelManager* RodeoLevelManager::Find() { return Scenes().FindComponent<RodeoLevelManager>("RodeoLevelManager"); }

void RodeoLevelManager::OnFirstFrame() {
  Begin();
  for (Object* location : _palletsDeliveryLocations) location->Child(0).SetActive(false);
  if (!_useCheckpoints) return;
  // Or the pallet could be taken straight to its place.
  _palletsDeliveryLocations.front()->SetActive(false);
  ShowNextCheckpoint();
}

void RodeoLevelManager::CollectCheckpointRodeo(Object&) { PassCheckpoint(); }

void RodeoLevelManager::AfterLastCheckpoint() {
  // Cleared first, because ShowDeliveryLocation keeps the marker off and leaves the arrow alone
  // while the flag is set.
  _useCheckpoints = false;
  _palletsDeliveryLocations.front()->SetActive(true);
  ShowDeliveryLocation(0);
}

void RodeoLevelManager::PickupPallet(palletBase& pallet) {
  if (const auto index = IndexOf(pallet)) ShowDeliveryLocation(*index);
}

void RodeoLevelManager::ShowDeliveryLocation(size_t index) {
  for (size_t i = 0; i < _palletsPickupLocations.size(); ++i) {
    if (IsMarkerAstray(i)) PutMarkerOnPallet(i);
  }
  PutMarkerOnLocation(index);
  Object& marker = *_palletsPickupLocations[index];
  marker.SetActive(!_useCheckpoints);
  if (!_useCheckpoints) _uiManager->SetDirectionalArrowTarget(&marker);
}

void RodeoLevelManager::DropPallet(palletBase&) { PutUndeliveredMarkersBack(0.01f); }

void RodeoLevelManager::DeliverPallet(palletBase& pallet, Object& location) {
  const auto index = IndexToChange(pallet, location, true);
  // Without an index the call ends before the status, the counter and the arrow are touched.
  if (!index) return;
  _palletsDeliveryStatus[*index] = true;
  MarkDeliveryLocationAsDelivered(*index);
  _uiManager->RegisterPalletDelivery();
  _uiManager->SetDirectionalArrowTarget(nullptr);
  if (AllPalletsDelivered()) _uiManager->AdBeforeSummary(false);
}

void RodeoLevelManager::UndeliverPallet(palletBase& pallet, Object& location) {
  const auto index = IndexToChange(pallet, location, false);
  if (!index) return;
  _palletsDeliveryStatus[*index] = false;
  UnmarkDeliveryLocationAsDelivered(*index);
  _uiManager->SetDirectionalArrowTarget(_palletsPickupLocations[*index]);
  _uiManager->UnregisterPalletDelivery();
  HideFinishLocation();
}

void RodeoLevelManager::OnUpdate() {
  // The countdown is the last operand, so it runs only while stacking checks are on. It is reset
  // after each survey, which spaces surveys by the interval instead of making one each frame.
  if (!_isStacking || !_stackCheckEnabled || (_stackCheckIntervalCurrent -= Time().delta) > 0) return;
  _stackCheckIntervalCurrent = _stackCheckInterval;
  CheckStack();
}

void RodeoLevelManager::CheckStack() {
  StackSurvey survey;
  for (const StackChecker* checker : _stackCheckers) survey.Add(checker->Level(), checker->IsTouchingForklift());
  for (const int count : _stack.Update(survey)) _uiManager->SetTotalPalletsDelivered(count);
  // A fifth pallet still held by the forklift sets topReached but not free, so the surveys go on
  // until it is let go.
  if (!survey.IsComplete()) return;
  // Without this the next interval would open the summary again.
  _stackCheckEnabled = false;
  _uiManager->SetTotalPalletsDelivered(kFullStack);
  _uiManager->AdBeforeSummary(false);
}

}  // namespace hn
