#pragma once

#include <optional>
#include <vector>

#include "core/start_order.h"
#include "engine/scene/object.h"
#include "levels/delivery/checkpoint.h"
#include "levels/delivery/pallet_base.h"
#include "levels/level_hud.h"

namespace hn {

/// Flags of a marker's animator. With neither it marks a pallet that waits.
inline constexpr char kDeliveredFlag[] = "Delivered";
inline constexpr char kDestinationFlag[] = "FinalDestination";

/// What the managers of ordinary and rodeo levels share: pallets with their markers and places, and checkpoints.
/// Index i pairs pallet i, marker i and delivery location i.
class DeliveryFlow : public Component {
public:
  /// The manager on "LevelManager", or else on "RodeoLevelManager"; null when there is neither.
  static DeliveryFlow* Find();

  Handle<Object> _palletsContainer;
  std::vector<Handle<Object>> _palletsPickupLocations;
  std::vector<Handle<Object>> _palletsDeliveryLocations;
  Handle<Object> _palletsDeliveryLocationsFolder;
  Handle<Object> _finishLocation;
  Handle<Object> _uiRootStart;
  std::vector<Handle<checkpoint>> _Checkpoints;

  // Made on the first frame.
  std::vector<Handle<palletBase>> _pallets;
  std::vector<bool> _palletsDeliveryStatus;
  Handle<LevelHud> _uiManager;
  int _currentCheckpoint = -1;

  // From pallets and delivery locations. A pallet that is no part of the job may call too.
  virtual void PickupPallet(palletBase& pallet) = 0;
  virtual void DropPallet(palletBase& pallet) = 0;
  virtual void DeliverPallet(palletBase& pallet, Object& location) = 0;
  virtual void UndeliverPallet(palletBase& pallet, Object& location) = 0;
  /// False when another pallet has been picked up since this one was.
  virtual bool ComparePallets(const palletBase&) const { return true; }

  bool AllPalletsDelivered() const;
  void HideFinishLocation();
  void MarkDeliveryLocationAsDelivered(size_t index) { SetMarkerFlag(index, kDeliveredFlag, true); }
  void UnmarkDeliveryLocationAsDelivered(size_t index) { SetMarkerFlag(index, kDeliveredFlag, false); }
  void HighlightNextPallet();
  void ShowPickupLocation(size_t index);

  void ShowNextCheckpoint();
  void CollectCheckpoint(Object& checkpointObject);

  int StartOrder() const override { return start_order::kLevelManager; }

protected:
  static constexpr float kMarkerLift = 0.05f;
  static constexpr char kNoFinishLocation[] = "Please set finish location in Level Manager!";

  /// Finds the HUD and the pallets, and puts each marker on its pallet.
  void Begin();
  virtual void AfterLastCheckpoint() = 0;
  /// Ticks the shown checkpoint off and shows the next.
  void PassCheckpoint();

  std::optional<size_t> IndexOf(const palletBase& pallet) const;
  /// The pallet's index, if `location` is its own and its flag is not `delivered` yet.
  std::optional<size_t> IndexToChange(const palletBase& pallet, const Object& location, bool delivered) const;
  /// The marker has left its pallet, and the pallet is not delivered.
  bool IsMarkerAstray(size_t index) const;
  void PutMarkerOnPallet(size_t index, float lift = kMarkerLift);
  void PutMarkerOnLocation(size_t index);
  void PutUndeliveredMarkersBack(float lift);
  void SetMarkerFlag(size_t index, const char* flag, bool value);
};

}  // namespace hn
