#pragma once

#include <vector>

#include "levels/delivery/delivery_flow.h"
#include "levels/rodeo/stacking.h"

namespace hn {

/// Runs the task of a rodeo scene, from "RodeoLevelManager". Without a task's flag it is a delivery with no parking.
class RodeoLevelManager : public DeliveryFlow {
public:
  static RodeoLevelManager* Find();

  bool _isStacking = false;
  bool _isBowling = false;
  bool _isBasketball = false;
  /// The pallet has checkpoints to pass before its place shows; cleared after the last.
  bool _useCheckpoints = false;
  int _leadeboardID = 0;
  float _timeForBestScore = 0;  ///< Seconds.

  std::vector<Handle<StackChecker>> _stackCheckers;
  bool _stackCheckEnabled = true;
  float _stackCheckInterval = 1;

  void PickupPallet(palletBase& pallet) override;
  void DropPallet(palletBase& pallet) override;
  void DeliverPallet(palletBase& pallet, Object& location) override;
  void UndeliverPallet(palletBase& pallet, Object& location) override;
  void CollectCheckpointRodeo(Object& checkpointObject);

  void OnFirstFrame() override;
  void OnUpdate() override;

private:
  void AfterLastCheckpoint() override;
  void ShowDeliveryLocation(size_t index);
  void CheckStack();

  float _stackCheckIntervalCurrent = 1;
  StackCount _stack;
};

}  // namespace hn
