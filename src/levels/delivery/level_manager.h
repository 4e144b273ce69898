#pragma once

#include <vector>

#include "engine/render/particle_system.h"
#include "levels/delivery/delivery_flow.h"

namespace hn {

/// Runs the job of every level but a rodeo: deliveries or checkpoints, then parking. It sits on "LevelManager".
class LevelManager : public DeliveryFlow {
public:
  static LevelManager* Find();

  // The kind of level; a career level has none of these.
  bool _SandboxMode = false;
  bool _RandomMode = false;
  bool _survivalMode = false;
  bool _thisIsTraining = false;  ///< The checkpoint training.
  bool _thisIsPalletsTraining = false;
  bool _thisIsChallengesTrainingFork = false;
  bool _thisIsChallengesTrainingTime = false;
  bool _thisIsChallengesTrainingCrashes = false;
  /// Every pallet goes to delivery location 0, and vanishes there.
  bool _ReversedMode = false;

  // Seconds.
  float _forkCollectTimeHardChallenge = 30;
  float _finishInTimeEasyChallenge = 120;  ///< Becomes twice the hard limit on the first frame.
  float _finishInTimeHardChallenge = 15;

  float _experienceForFinishing = 0;

  std::vector<Handle<Object>> _easyModeToHide;
  Handle<Object> _hardModeToShow;
  Handle<Object> _lootbox;
  Handle<Object> _snow;
  std::vector<Handle<ParticleSystem>> _survivalModePalletDropParticles;

  Handle<palletBase> _lastPickedPalletID;

  void PickupPallet(palletBase& pallet) override;
  void DropPallet(palletBase& pallet) override;
  void DeliverPallet(palletBase& pallet, Object& location) override;
  void UndeliverPallet(palletBase& pallet, Object& location) override;
  bool ComparePallets(const palletBase& pallet) const override;

  /// Asks the player to park, or ends the level a second later when there is no parking to do.
  void ShowFinishLocation();
  void CollectLootboxOnThisLevel();

  // Reversed mode.
  void ShowFinishLocationReversed();
  void MarkDeliveryLocationAsDeliveredReversed();
  void UnmarkDeliveryLocationAsDeliveredReversed();

  void OnFirstFrame() override;

private:
  void AfterLastCheckpoint() override { ShowFinishLocation(); }
  void ApplyDifficulty();
  void ShowDeliveryLocation(size_t index);
  void DeliverReversed(palletBase& pallet);
  void UndeliverReversed(palletBase& pallet);
  void CountUndelivery(size_t index);
  void ClearArrowUnlessParking();
  void FinishWithoutParking() { _uiManager->AdBeforeSummary(false); }
  /// These trainings are about driving, so they park whatever the settings say.
  bool AlwaysParks() const;
  void SetDockFlag(const char* flag, bool value);
};

}  // namespace hn
