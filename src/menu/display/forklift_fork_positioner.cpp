/*
 * Sets one height on all registered forks and puts the loot pallet on the current forklift; _forkY
 * keeps the last height, so a model added later gets the same.
 */
#include "menu/display/forklift_fork_positioner.h"

#include "player/player_data_manager.h"

namespace hn {

void ForkliftForkPositioner::EnterHome() {
  SetForkY(homeY);
  // Placed after the forks have moved, so a root that moves with them is read at its final place.
  PositionLootOnForklift();
}

void ForkliftForkPositioner::PositionLootOnForklift() const {
  const Object& root = *forkliftRoots.at(Player().items.GetCurrentForkliftType());
  lootPallet->SetPosition(root.Position());
  lootPallet->SetLocalRotation(root.LocalRotation());
  lootPallet->SetLocalScale(Vec3(1));
}

void ForkliftForkPositioner::AddForklift(int type, Object& forkElement, Object& palletRoot) {
  forkElements.push_back(forkElement);
  forkliftRoots.resize(kForklifts.count);
  forkliftRoots.at(type) = palletRoot;
  SetForkY(_forkY);
}

void ForkliftForkPositioner::SetForkY(float y) {
  _forkY = y;
  for (Object* fork : forkElements) {
    if (fork) fork->SetLocalPosition({fork->LocalPosition().x, y, fork->LocalPosition().z});
  }
}

}  // namespace hn
