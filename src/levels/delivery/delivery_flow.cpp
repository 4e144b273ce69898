/*
 * Keeps pallets, markers, places and checkpoints in step for the level managers built on it. Begin
 * must run first: it fills the pallet list, the status flags and the HUD handle that other methods
 * use. From then on a marker moves between its pallet and its place by being given a new parent,
 * and its animator flags tell which state it shows. Checkpoints advance one at a time through
 * _currentCheckpoint.
 */
#include "levels/delivery/delivery_flow.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/animator.h"
#include "engine/scene/application.h"

namespace hn {

DeliveryFlow* DeliveryFlow::Find() {
  DeliveryFlow* flow = Scenes().FindComponent<DeliveryFlow>("LevelManager");
  return flow ? flow : Scenes().FindComponent<DeliveryFlow>("RodeoLevelManager");
}

void DeliveryFlow::Begin() {
  if (_uiRootStart) _uiRootStart->SetActive(true);
  _uiManager = LevelHud::Find();
  // The order in which the container yields its pallets fixes their indices, so it has to match
  // the lists of markers and locations. There must be a pallet for each marker, or the at() in
  // PutMarkerOnPallet throws.
  for (palletBase* pallet : _palletsContainer->GetAllInChildren<palletBase>()) _pallets.emplace_back(pallet);
  _palletsDeliveryStatus.assign(_pallets.size(), false);
  for (size_t i = 0; i < _palletsPickupLocations.size(); ++i) PutMarkerOnPallet(i);
}

bool DeliveryFlow::AllPalletsDelivered() const {
  // With no pallets at all this is true, as there is no false to find.
  return std::find(_palletsDeliveryStatus.begin(), _palletsDeliveryStatus.end(), false) == _palletsDeliveryStatus.end();
}

void DeliveryFlow::HideFinishLocation() {
  if (!_finishLocation) return log::Info(kNoFinishLocation);
  _finishLocation->SetActive(false);
}

void DeliveryFlow::HighlightNextPallet() {
  for (size_t i = 0; i < _palletsPickupLocations.size(); ++i) {
    if (_palletsDeliveryStatus[i]) continue;
    if (_palletsPickupLocations[i]->IsActive()) return;
    PutMarkerOnPallet(i, 0.01f);
    _uiManager->SetDirectionalArrowTarget(_palletsPickupLocations[i]);
    return;
  }
}

void DeliveryFlow::ShowPickupLocation(size_t index) { PutMarkerOnPallet(index, 0.1f); }

void DeliveryFlow::ShowNextCheckpoint() {
  // The index starts at -1, so the first call shows checkpoint 0; with three checkpoints the
  // fourth call ends the course.
  if (++_currentCheckpoint >= std::ssize(_Checkpoints)) return AfterLastCheckpoint();
  checkpoint& next = *_Checkpoints[_currentCheckpoint];
  next.Owner().SetActive(true);
  next.ActivateThisCheckpoint();
  _uiManager->SetDirectionalArrowTarget(&next.Owner());
}

void DeliveryFlow::CollectCheckpoint(Object&) {
  _uiManager->RegisterCheckpointCollection();
  PassCheckpoint();
}

void DeliveryFlow::PassCheckpoint() {
  // Must come before ShowNextCheckpoint, which moves _currentCheckpoint on.
  _Checkpoints.at(_currentCheckpoint)->CollectCheckpoint();
  ShowNextCheckpoint();
  _uiManager->PlayCheckpointCollectSound();
}

std::optional<size_t> DeliveryFlow::IndexOf(const palletBase& pallet) const {
  for (size_t i = 0; i < _palletsPickupLocations.size(); ++i) {
    if (_pallets[i] == &pallet) return i;
  }
  return std::nullopt;
}

// Filters out repeats: a pallet reported twice at its own location yields its index the first time
// and nothing once its flag is set, so the caller counts it a single time.
std::optional<size_t> DeliveryFlow::IndexToChange(const palletBase& pallet, const Object& location,
                                                  bool delivered) const {
  const auto index = IndexOf(pallet);
  const bool changes =
      index && _palletsDeliveryLocations.at(*index) == &location && _palletsDeliveryStatus[*index] != delivered;
  return changes ? index : std::nullopt;
}

bool DeliveryFlow::IsMarkerAstray(size_t index) const {
  const Object& marker = *_palletsPickupLocations[index];
  // A delivered pallet's marker may also hang away from it, so the animator flag tells the two
  // cases apart.
  return marker.Parent() != &_pallets[index]->MarkerAnchor() && !marker.Get<Animator>()->GetBool(kDeliveredFlag);
}

void DeliveryFlow::PutMarkerOnPallet(size_t index, float lift) {
  Object& marker = *_palletsPickupLocations[index];
  marker.SetParent(&_pallets.at(index)->MarkerAnchor());
  marker.SetLocal({.position = kUp * lift});
  marker.SetActive(true);
  SetMarkerFlag(index, kDestinationFlag, false);
}

void DeliveryFlow::PutMarkerOnLocation(size_t index) {
  Object& marker = *_palletsPickupLocations[index];
  marker.SetParent(_palletsDeliveryLocations.at(index));
  marker.SetLocal({});
  marker.SetActive(true);
  SetMarkerFlag(index, kDestinationFlag, true);
}

void DeliveryFlow::PutUndeliveredMarkersBack(float lift) {
  for (size_t i = 0; i < _palletsPickupLocations.size(); ++i) {
    if (_palletsDeliveryStatus[i]) continue;
    log::Info("Not delivered setting pickup location back");
    PutMarkerOnPallet(i, lift);
  }
}

void DeliveryFlow::SetMarkerFlag(size_t index, const char* flag, bool value) {
  _palletsPickupLocations.at(index)->Get<Animator>()->SetBool(flag, value);
}

}  // namespace hn
