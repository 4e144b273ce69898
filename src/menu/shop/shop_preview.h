#pragma once

#include "menu/display/forklift_display.h"
#include "menu/shop/shop_category.h"

namespace hn {

/// Puts what the player is looking at on the models in the garage.
class ShopPreview {
public:
  explicit ShopPreview(ForkliftDisplay& display) : _display(display) {}

  /// The saved choices, with the operator or the forklift on the turntable as the category needs.
  void ShowCategory(ShopCategory category) const;
  void ShowItem(const shopItem& tile, int unlockValue) const;
  /// The models step aside for a statistics panel.
  void MakeRoomForStats(bool panelShows) const { _display.Play(panelShows ? "EnviroMoveLeft" : "EnviroMoveRight"); }

  void SwitchDriverAfterAnimation(int driver, bool locked) const;
  void ShowForklift(int forklift, int unlockValue) const;
  /// Both on the forklift in use.
  void ApplyPaint(int paint, bool locked) const;
  void ApplyDecal(int decal, bool locked) const { CurrentForklift().SwitchDecal(decal, locked); }

private:
  void ShowRarityEffect(int driver, bool locked) const;
  CustomizationComponent& CurrentForklift() const;

  ForkliftDisplay& _display;
};

}  // namespace hn
