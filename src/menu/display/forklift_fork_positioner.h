#pragma once

#include "menu/widgets/parts.h"

namespace hn {

/// Raises the display's forks with the loot pallet at home, and lowers them in the shop.
class ForkliftForkPositioner : public Component {
public:
  Objects forkElements;
  float shopY = -0.1f;
  float homeY = 1.1f;
  /// Where the pallet sits, by forklift type.
  Objects forkliftRoots;
  Handle<Object> lootPallet;

  void EnterShop() { SetForkY(shopY); }
  void EnterHome();
  void PositionLootOnForklift() const;
  void SetForkY(float y);
  /// Takes in a type's model, and gives its forks the height of the others.
  void AddForklift(int type, Object& forkElement, Object& palletRoot);

private:
  float _forkY = shopY;
};

}  // namespace hn
