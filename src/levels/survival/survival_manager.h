#pragma once

#include <vector>

#include "engine/scene/scene_graph.h"
#include "levels/level_hud.h"

namespace hn {

/// Drops pallets from above, round after round. It sits beside the `LevelManager` of a survival level.
class SurvivalManager : public Component {
public:
  /// Its children are the variants of a dropped pallet, all switched off.
  Template _palletTemplate;
  std::vector<Handle<Object>> _spawnPositions;
  /// Pallets a drop. One falls at any of the points; two or three need as many points.
  int _spawnCount = 1;
  std::vector<int> _deliverySchedule;     ///< Drops in each round.
  std::vector<float> _deliverySpawnTime;  ///< Seconds between the drops of each round.

  int _totalPalletsCount = 0;  ///< Computed on creation.
  int _currentDelivery = 0;    ///< The round, from 0.

  void StartFirstDeliery();
  void StartNextDelivery();
  void FailSurvivalMode();
  void PauseSpawn();
  void ResumeSpawn();
  /// Ends this round as if it were the last.
  void TestFinishSurvival();

  /// Seconds to the next drop; meaningful while a round runs.
  float TimeToNextDrop() const { return _palletSpawnTimeCurrent; }
  bool IsDropping() const { return _deliveryActive; }

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnUpdate() override;

private:
  int Rounds() const { return static_cast<int>(_deliverySchedule.size()); }
  void AnnounceRound(float secondsToStart);
  void StartFirstDeliveryAfterTimeout();
  void SpawnNextPallet();
  void DropAt(const Object& point);
  /// The level's loot pallet, when it has one, waits out of sight and comes down over its place with the first drop
  /// of the second round.
  void HoldBackLootPallet();
  void DropLootPallet();
  void FinishDelivery();

  Handle<LevelHud> _uiManager;
  Handle<Object> _lootPallet;
  float _palletSpawnTimeCurrent = 0;
  int _spawnedPalletsDuringThisDelivery = 0;
  bool _deliveryActive = false;
  bool _spawnPaused = false;
};

}  // namespace hn
