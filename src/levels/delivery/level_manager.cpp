/*
 * Carries out a level's job as events from pallets, delivery locations and checkpoints come in,
 * and ends it with parking or goes straight to the summary. In ordinary levels each pallet has its
 * own location and its marker travels there; in reversed mode they share location 0, the dock,
 * whose animator shows the state instead. Status flags, HUD count, arrow and finish place are kept
 * in step, so that a pallet can be delivered, taken back and delivered again.
 */
#include "levels/delivery/level_manager.h"

#include "engine/core/log.h"
#include "engine/render/animator.h"
#include "engine/render/graphics.h"
#include "engine/scene/application.h"
#include "engine/ui/localization.h"
#include "levels/delivery/delivery_trigger.h"
#include "player/analytics.h"
#include "player/player_data_manager.h"

namespace hn {

LevelManager* LevelManager::Find() { return Scenes().FindComponent<LevelManager>("LevelManager"); }

void LevelManager::OnFirstFrame() {
  // Pallets training keeps its finish place in sight from the start, but AlwaysParks leaves it
  // out, so the skip setting still applies to it.
  if (!AlwaysParks() && !_thisIsPalletsTraining) HideFinishLocation();
  if (_snow && App().Get<Graphics>().QualityLevel() <= 1) _snow->SetActive(false);
  // Must precede ShowNextCheckpoint, which aims the arrow through the HUD handle found here.
  Begin();

  for (Object* location : _palletsDeliveryLocations) location->Child(0).SetActive(_ReversedMode);
  if (_ReversedMode) SetDockFlag(kDestinationFlag, true);

  ApplyDifficulty();
  if (_lootbox && Player().progress.GetLevelLootPalletProgress(Player().run.LevelId()) > 0) {
    _lootbox->SetActive(false);
  }
  if (_thisIsTraining) ShowNextCheckpoint();
}

void LevelManager::ApplyDifficulty() {
  const Difficulty difficulty = Player().settings.GetDifficulty();
  if (_hardModeToShow) _hardModeToShow->SetActive(difficulty == Difficulty::Hard);
  if (difficulty == Difficulty::Easy || difficulty == Difficulty::Zen) {
    for (Object* object : _easyModeToHide) object->SetActive(false);
  }
  // Replaces the value set on the component: a hard limit of 15 makes it 30, whatever it was.
  _finishInTimeEasyChallenge = 2 * _finishInTimeHardChallenge;
}

void LevelManager::PickupPallet(palletBase& pallet) {
  for (size_t i = 0; i < _palletsPickupLocations.size(); ++i) {
    // Markers left at a destination by an earlier pickup go home before the new one is set out.
    // DeliverReversed flags the dock and not the marker, so in reversed mode a delivered pallet's
    // marker can count as astray too.
    if (!IsMarkerAstray(i)) continue;
    if (_ReversedMode && _pallets[i]->Owner().IsActive()) _pallets[i]->StopDeliveringMe();
    PutMarkerOnPallet(i);
  }
  if (const auto index = IndexOf(pallet)) {
    ShowDeliveryLocation(*index);
  } else {
    ClearArrowUnlessParking();
  }
  _lastPickedPalletID = pallet;
  if (_uiManager->IsTutorialLevel()) HNAnalytics::Log("tutorial_pallet_picked");
}

void LevelManager::ShowDeliveryLocation(size_t index) {
  Object& marker = *_palletsPickupLocations[index];
  if (_ReversedMode) {
    marker.SetActive(false);
    marker.SetParent(_palletsDeliveryLocationsFolder);
    SetDockFlag(kDestinationFlag, true);
    _uiManager->SetDirectionalArrowTarget(_palletsDeliveryLocations.front());
  } else {
    PutMarkerOnLocation(index);
    _uiManager->SetDirectionalArrowTarget(&marker);
  }
}

void LevelManager::DropPallet(palletBase& pallet) {
  // The drop of an earlier pallet is ignored, or it would pull back the marker of the one picked
  // up since.
  if (_lastPickedPalletID != &pallet) return;
  PutUndeliveredMarkersBack(kMarkerLift);
  ClearArrowUnlessParking();
}

bool LevelManager::ComparePallets(const palletBase& pallet) const {
  return !_lastPickedPalletID || _lastPickedPalletID == &pallet;
}

void LevelManager::DeliverPallet(palletBase& pallet, Object& location) {
  if (_ReversedMode) return DeliverReversed(pallet);
  const auto index = IndexToChange(pallet, location, true);
  if (!index) return;

  if (_uiManager->IsTutorialLevel()) HNAnalytics::Log("tutorial_pallet_delivered");
  // Has to be set before AllPalletsDelivered is asked, or the last pallet would not bring up the
  // parking.
  _palletsDeliveryStatus[*index] = true;
  MarkDeliveryLocationAsDelivered(*index);
  _uiManager->RegisterPalletDelivery();
  ClearArrowUnlessParking();
  if (AllPalletsDelivered()) ShowFinishLocation();
}

// Does not ask whether the job is done; ShowFinishLocationReversed does that, and hides the dock
// first.
void LevelManager::DeliverReversed(palletBase& pallet) {
  const auto index = IndexOf(pallet);
  if (!index) return;
  // A pallet whose blink was cut short still counts. Set down again, it only finishes vanishing.
  const bool counted = _palletsDeliveryStatus[*index];
  _palletsDeliveryStatus[*index] = true;
  MarkDeliveryLocationAsDeliveredReversed();
  _palletsPickupLocations[*index]->SetActive(false);
  ClearArrowUnlessParking();
  pallet.DeliverMe();
  if (!counted) _uiManager->RegisterPalletDelivery();
}

void LevelManager::UndeliverPallet(palletBase& pallet, Object& location) {
  if (_ReversedMode) return UndeliverReversed(pallet);
  const auto index = IndexToChange(pallet, location, false);
  if (!index) return;
  UnmarkDeliveryLocationAsDelivered(*index);
  CountUndelivery(*index);
}

void LevelManager::UndeliverReversed(palletBase& pallet) {
  const auto index = IndexOf(pallet);
  // Only a counted pallet is taken back, so the HUD total drops once for each delivery.
  if (!index || !_palletsDeliveryStatus[*index]) return;
  pallet.StopDeliveringMe();
  _palletsPickupLocations[*index]->SetActive(true);
  CountUndelivery(*index);
}

void LevelManager::CountUndelivery(size_t index) {
  _palletsDeliveryStatus[index] = false;
  // Cleared outright, even when it points at the finish, since the finish place is hidden as well.
  _uiManager->SetDirectionalArrowTarget(nullptr);
  _uiManager->UnregisterPalletDelivery();
  HideFinishLocation();
}

void LevelManager::ShowFinishLocation() {
  if (!_finishLocation) log::Info(kNoFinishLocation);
  // The setting cannot skip parking in the trainings of AlwaysParks, but even those end without it
  // when no finish location is set.
  const bool skips = Player().settings.GetPlayerSettings(SETTING_SKIP_PARKING) != 0 && !AlwaysParks();
  if (!_finishLocation || skips) return CallLater("FinishWithoutParking", 1, [this] { FinishWithoutParking(); });

  _finishLocation->SetActive(true);
  _uiManager->SetDirectionalArrowTarget(_finishLocation);
  _uiManager->ShowChallengeCompletedPopup(Localize("ParkTheForkliftLabel"), "", false);
}

void LevelManager::CollectLootboxOnThisLevel() {
  const int level = Player().run.LevelId();
  LevelProgress& progress = Player().progress;
  progress.ChangeLevelLootPalletProgress(level, 1);
  log::Info("Collectiong lootbox for level {}, lootbox status: {}", level, progress.GetLevelLootPalletProgress(level));
  _uiManager->ShowBoxCollectPanel();
}

void LevelManager::ShowFinishLocationReversed() {
  if (!AllPalletsDelivered()) return;
  _palletsDeliveryLocations.front()->SetActive(false);
  ShowFinishLocation();
}

void LevelManager::MarkDeliveryLocationAsDeliveredReversed() { SetDockFlag(kDeliveredFlag, true); }

void LevelManager::UnmarkDeliveryLocationAsDeliveredReversed() {
  // Forgetting the delivered pallets keeps the trigger from later reporting them as gone, which
  // would take their deliveries back.
  _palletsDeliveryLocations.front()->Get<DeliveryTrigger>()->ResetThisTrigger();
  SetDockFlag(kDeliveredFlag, false);
  SetDockFlag(kDestinationFlag, true);
}

void LevelManager::SetDockFlag(const char* flag, bool value) {
  if (auto* animator = _palletsDeliveryLocations.front()->Get<Animator>()) animator->SetBool(flag, value);
}

void LevelManager::ClearArrowUnlessParking() {
  // An arrow already set on the finish must survive later pallet events.
  if (_uiManager->GetDirectionalArrowTarget() != _finishLocation) _uiManager->SetDirectionalArrowTarget(nullptr);
}

bool LevelManager::AlwaysParks() const {
  return _thisIsTraining || _thisIsChallengesTrainingFork || _thisIsChallengesTrainingTime ||
         _thisIsChallengesTrainingCrashes;
}

}  // namespace hn
