/*
 * Draws a random layout on the first frame: it turns the sun, moves the letters to drawn positions
 * and switches on drawn cones, trip obstacles, pallets and special objects. Each kind draws from a
 * bag of slot indexes of its own, so no slot serves twice. The pallet step also rebuilds the level
 * manager's pickup and delivery lists, where equal indexes belong to the same pallet.
 */
#include "levels/random/random_level_creator.h"

#include <numeric>

#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "levels/delivery/level_manager.h"

namespace hn {
namespace {

/// Hands out the indexes of some slots at random, each once.
class SlotBag {
public:
  explicit SlotBag(const RandomLevelCreator::Objects& slots) : _left(slots.size()) {
    std::iota(_left.begin(), _left.end(), 0);
  }

  // Erasing the drawn index is what keeps draws unique. An empty bag has nothing to give and at()
  // throws, so a caller may draw no more often than there are slots.
  size_t Draw() {
    const int at = App().random.Range(0, static_cast<int>(_left.size()));
    const size_t slot = _left.at(at);
    _left.erase(_left.begin() + at);
    return slot;
  }

private:
  std::vector<size_t> _left;
};

// Range leaves out its upper end, hence the added one: 2 and 4 become Range(2, 5) and give 2, 3 or
// 4.
int DrawCount(int min, int max) { return App().random.Range(min, max + 1); }

// Only the first slot is measured, so the other slots need at least as many children.
int DrawVariant(const RandomLevelCreator::Objects& slots) {
  return App().random.Range(0, slots.empty() ? 0 : slots.front()->ChildCount());
}

}  // namespace

void RandomLevelCreator::OnFirstFrame() {
  if (Object* sun = Scenes().Find("Directional Light")) {
    sun->SetRotation(Euler(60, static_cast<float>(App().random.Range(0, 360)), -25));
  }
  PlaceLetters();
  PlaceCones();
  PlaceTripObstacles();
  PlacePallets();
  PlaceSpecialObjects();
}

void RandomLevelCreator::PlaceLetters() {
  SlotBag slots(LettersPositions);
  for (Object* letter : LettersObjects) {
    letter->SetPosition(LettersPositions[slots.Draw()]->Position());
    letter->SetActive(true);
  }
}

void RandomLevelCreator::PlaceCones() {
  const int count = DrawCount(_MinConesToSpawn, _MaxConesToSpawn);
  // Drawn once, so all the cones of a run share a variant, while trip obstacles draw anew for each
  // slot.
  const int variant = DrawVariant(ConeSpawnPositions);
  SlotBag slots(ConeSpawnPositions);
  for (int i = 0; i < count; ++i) ConeSpawnPositions[slots.Draw()]->Child(variant).SetActive(true);
}

void RandomLevelCreator::PlaceTripObstacles() {
  SlotBag slots(PotykaczSpawnPositions);
  for (int left = DrawCount(_MinPotykaczToSpawn, _MaxPotykaczToSpawn); left > 0; --left) {
    const int variant = DrawVariant(PotykaczSpawnPositions);
    const size_t slot = slots.Draw();
    PotykaczSpawnPositions[slot]->Child(variant).SetActive(true);
    log::Info("Placing potykacz...");
    log::Info("Position = {}", slot);
  }
}

void RandomLevelCreator::PlacePallets() {
  LevelManager& level = *LevelManager::Find();
  level._palletsPickupLocations.clear();
  level._palletsDeliveryLocations.clear();
  SlotBag slots(PalletsSpawnPositions);
  SlotBag places(_PalletsDeliveryObjects);
  const int count = DrawCount(_MinPalletsToSpawn, _MaxPalletsToSpawn);
  // Counted first: a pallet leaves its slot, and the first slot's children are the measure for all.
  const int variants = count > 0 ? PalletsSpawnPositions.front()->ChildCount() : 0;
  for (int i = 0; i < count; ++i) {
    const int variant = App().random.Range(0, variants);
    const size_t slot = slots.Draw();
    Object& pallet = PalletsSpawnPositions[slot]->Child(variant);
    pallet.SetParent(_PalletsFolder);
    pallet.SetActive(true);
    // The pickup object comes from the pallet's own slot index, while the delivery place is drawn
    // from a separate bag.
    level._palletsPickupLocations.emplace_back(_PalletsPickupObjects[slot])->SetActive(true);
    level._palletsDeliveryLocations.emplace_back(_PalletsDeliveryObjects[places.Draw()])->SetActive(true);
  }
}

void RandomLevelCreator::PlaceSpecialObjects() {
  SlotBag slots(SpecialObjectsSpawnPositions);
  for (int left = DrawCount(_MinSpecialObjectsToSpawn, _MaxSpecialObjectsToSpawn); left > 0; --left) {
    SpecialObjectsSpawnPositions[slots.Draw()]->SetActive(true);
  }
}

}  // namespace hn
