#include "menu/display/forklift_fork_positioner.h"

#include "player/player_data_manager.h"

namespace hn {

void ForkliftForkPositioner::EnterHome() const {
  SetForkY(homeY);
  PositionLootOnForklift();
}

void ForkliftForkPositioner::PositionLootOnForklift() const {
  const Object& root = *forkliftRoots.at(Player().items.GetCurrentForkliftType());
  lootPallet->SetPosition(root.Position());
  lootPallet->SetLocalRotation(root.LocalRotation());
  lootPallet->SetLocalScale(Vec3(1));
}

void ForkliftForkPositioner::SetForkY(float y) const {
  for (Object* fork : forkElements) {
    if (fork) fork->SetLocalPosition({fork->LocalPosition().x, y, fork->LocalPosition().z});
  }
}

}  // namespace hn
