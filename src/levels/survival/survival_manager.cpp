/*
 * Counts down to each pallet drop and moves through a round by delayed calls. Starting a delivery
 * announces the round, the delayed call sets the countdown going, and OnUpdate drops pallets until
 * the round's schedule is met. FinishDelivery then stops the countdown and, after a wait, shows
 * the finish location or puts the HUD into the pause between deliveries. The HUD handle is set on
 * the first frame, so no round may start before that.
 */
#include "levels/survival/survival_manager.h"

#include <numeric>

#include "engine/scene/application.h"
#include "engine/ui/localization.h"
#include "levels/delivery/level_manager.h"
#include "player/player_data_manager.h"

namespace hn {
namespace {

constexpr float kSecondsToFirstDrop = 6;
constexpr float kSecondsAfterLastDrop = 6;
constexpr int kLootRound = 1;
constexpr float kLootDropHeight = 3.4f;  // As high as the chutes.

}  // namespace

void SurvivalManager::OnCreate() {
  // The schedule counts drops, not pallets: rounds of 3 and 5 drops with 2 pallets a drop make 16.
  _totalPalletsCount = std::accumulate(_deliverySchedule.begin(), _deliverySchedule.end(), 0) * _spawnCount;
}

void SurvivalManager::OnFirstFrame() {
  _uiManager = LevelHud::Find();
  HoldBackLootPallet();
}

void SurvivalManager::StartFirstDeliery() { AnnounceRound(4); }

void SurvivalManager::StartNextDelivery() {
  ++_currentDelivery;
  AnnounceRound(3);
  _uiManager->SetDelivery(_currentDelivery + 1, Rounds());
  _uiManager->RemovePauseBetweenDeliveries();
  // OnUpdate compares this with the current round's number of drops, so it has to restart with
  // each round.
  _spawnedPalletsDuringThisDelivery = 0;
}

void SurvivalManager::AnnounceRound(float secondsToStart) {
  const std::string round = fmt::format("{} {}/{}", Localize("UI_Round"), _currentDelivery + 1, Rounds());
  _uiManager->ShowChallengeCompletedPopup(round, "", false);
  CallLater("StartFirstDeliveryAfterTimeout", secondsToStart, [this] { StartFirstDeliveryAfterTimeout(); });
}

void SurvivalManager::StartFirstDeliveryAfterTimeout() {
  _deliveryActive = true;
  _palletSpawnTimeCurrent = kSecondsToFirstDrop;
  _uiManager->SetNextSpawnTime(kSecondsToFirstDrop);
  _uiManager->SetDelivery(1, Rounds());
  _uiManager->ShowNextPalletLabel();
}

void SurvivalManager::OnUpdate() {
  if (!_deliveryActive) return;
  // A pause only freezes the countdown, so ResumeSpawn goes on with the seconds that were left.
  if (!_spawnPaused) _palletSpawnTimeCurrent -= Time().delta;
  if (_palletSpawnTimeCurrent > 0) return;

  SpawnNextPallet();
  // Both schedule lists need an entry for each round, since at() throws past the end.
  _palletSpawnTimeCurrent = _deliverySpawnTime.at(_currentDelivery);
  // Counted after the drop: a round of 3 sets a new wait after the first and second drops and
  // finishes on the third.
  if (++_spawnedPalletsDuringThisDelivery < _deliverySchedule.at(_currentDelivery)) {
    _uiManager->SetNextSpawnTime(_palletSpawnTimeCurrent);
  } else {
    FinishDelivery();
  }
}

void SurvivalManager::SpawnNextPallet() {
  // The loot is the news: its notice goes first.
  if (_currentDelivery == kLootRound && _spawnedPalletsDuringThisDelivery == 0) DropLootPallet();
  _uiManager->NewPalletSpawnedNotification();
  _uiManager->RegisterPalletDelivery();
  if (_spawnCount == 1 && !_spawnPositions.empty()) {
    DropAt(*App().random.Pick(_spawnPositions));
  } else if (_spawnCount == std::ssize(_spawnPositions)) {
    for (const Object* point : _spawnPositions) DropAt(*point);
    // One pallet was registered before the drop, so a drop of three adds two more here.
    for (int more = 1; more < _spawnCount; ++more) _uiManager->RegisterPalletDelivery();
  }
}

void SurvivalManager::DropAt(const Object& point) {
  const Object& variants = Scenes().Instantiate(_palletTemplate, point.Position(), point.Rotation());
  variants.Child(App().random.Range(0, variants.ChildCount())).SetActive(true);
}

void SurvivalManager::HoldBackLootPallet() {
  const auto* manager = Owner().Get<LevelManager>();
  if (!manager || !manager->_lootbox) return;
  _lootPallet = manager->_lootbox;
  _lootPallet->SetActive(false);
}

void SurvivalManager::DropLootPallet() {
  // Loot with progress above 0 on this level stays switched off.
  if (!_lootPallet || Player().progress.GetLevelLootPalletProgress(Player().run.LevelId()) > 0) return;
  _lootPallet->SetPosition(_lootPallet->Position() + kUp * kLootDropHeight);
  _lootPallet->SetActive(true);
  // Emptied, so a later call finds no pallet to raise and announce again.
  _lootPallet = {};
  _uiManager->NewLootPalletSpawnedNotification();
}

void SurvivalManager::FinishDelivery() {
  _deliveryActive = false;
  _uiManager->HideNextPalletLabel();
  CallLater("RoundCompletedNotificationAfterTimeout", 1.3f,
            [this] { _uiManager->ShowChallengeCompletedPopup(Localize("UI_RoundFinished"), "", false); });

  const bool last = _currentDelivery + 1 >= Rounds();
  CallLater(last ? "FinishAfterTimeout" : "NextRoundAfterTimeout", kSecondsAfterLastDrop, [this, last] {
    // Asked when the wait is over rather than when it begins, because the level may finish in
    // those seconds.
    if (_uiManager->IsLevelFinished()) return;
    last ? Owner().Get<LevelManager>()->ShowFinishLocation() : _uiManager->SetPauseBetweenDeliveries();
  });
}

void SurvivalManager::FailSurvivalMode() {
  _deliveryActive = false;
  // A round that was announced but has not begun would otherwise start after the failure.
  CancelCall("StartFirstDeliveryAfterTimeout");
  _uiManager->RemovePauseBetweenDeliveries();
}

void SurvivalManager::PauseSpawn() {
  _spawnPaused = true;
  _uiManager->HideNextPalletLabel();
}

void SurvivalManager::ResumeSpawn() {
  _spawnPaused = false;
  _uiManager->ShowNextPalletLabel();
  _uiManager->SetNextSpawnTime(_palletSpawnTimeCurrent);
}

void SurvivalManager::TestFinishSurvival() {
  _currentDelivery = Rounds() - 1;
  // Pending calls go first, so an announced round cannot start later; cancelling after
  // FinishDelivery would also remove the calls that it makes.
  CancelCalls();
  FinishDelivery();
}

}  // namespace hn
