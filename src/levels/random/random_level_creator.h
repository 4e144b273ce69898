#pragma once

#include <vector>

#include "core/start_order.h"
#include "engine/scene/object.h"

namespace hn {

/// Makes each run of a random delivery different, by switching on a draw of its level's inactive candidates.
/// Count ranges include both ends, and must not exceed their slots.
class RandomLevelCreator : public Component {
public:
  using Objects = std::vector<Handle<Object>>;

  Objects LettersObjects;
  Objects LettersPositions;

  // The children of these slots are their variants.
  Objects ConeSpawnPositions;
  int _MinConesToSpawn = 0;
  int _MaxConesToSpawn = 0;
  Objects PotykaczSpawnPositions;
  int _MinPotykaczToSpawn = 0;
  int _MaxPotykaczToSpawn = 0;
  Objects PalletsSpawnPositions;
  int _MinPalletsToSpawn = 0;
  int _MaxPalletsToSpawn = 0;

  Objects _PalletsPickupObjects;  ///< One for each pallet slot.
  Objects _PalletsDeliveryObjects;
  Handle<Object> _PalletsFolder;

  Objects SpecialObjectsSpawnPositions;
  int _MinSpecialObjectsToSpawn = 0;
  int _MaxSpecialObjectsToSpawn = 0;

  int StartOrder() const override { return start_order::kRandomLayout; }
  void OnFirstFrame() override;

private:
  void PlaceLetters();
  void PlaceCones();
  void PlaceTripObstacles();
  void PlacePallets();
  void PlaceSpecialObjects();
};

}  // namespace hn
