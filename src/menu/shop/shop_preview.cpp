/*
 * Shows the shop's current category or tapped item on the garage models. ShowCategory loads the
 * saved choices, while ShowItem picks by the tile's type and tries the item on without changing
 * the player data. Paints and decals go on the forklift in use, whereas a forklift is shown with
 * the paint and decal saved for itself.
 */
#include "menu/shop/shop_preview.h"

#include "player/player_data_manager.h"

namespace hn {

void ShopPreview::ShowCategory(ShopCategory category) const {
  const bool operators = category == ShopCategory::Operator;
  _display.EnterShop();
  _display.ShowOperatorInsteadOfForklift(operators);
  _display.LoadCustomization();
  _display.Play(operators ? "ZoomDriverIn" : "ZoomDriverOut");
  // Passing "locked" for the other categories is how the effect is turned off while no operator is
  // on show.
  ShowRarityEffect(Player().items.GetCurrentDriver(), !operators);
}

void ShopPreview::ShowItem(const shopItem& tile, int unlockValue) const {
  const bool locked = unlockValue == kItemLocked;
  switch (tile.Type) {
    case ShopCategory::Operator: return SwitchDriverAfterAnimation(tile._itemID, locked);
    case ShopCategory::Forklift: return ShowForklift(tile._itemID, unlockValue);
    case ShopCategory::Paint: return ApplyPaint(tile._itemID, locked);
    case ShopCategory::Decal: return ApplyDecal(tile._itemID, locked);
  }
}

void ShopPreview::SwitchDriverAfterAnimation(int driver, bool locked) const {
  _display.SwapDriverModel(driver, locked);
  ShowRarityEffect(driver, locked);
}

void ShopPreview::ShowForklift(int forklift, int unlockValue) const {
  const Inventory& items = Player().items;
  CustomizationComponent& model = _display.Forklift(forklift);
  _display.SwapForkliftModel(forklift);
  model.ApplyUpgradeVisualsFromPdM(forklift);
  model.SwitchColor(items.GetForkliftPaint(forklift), unlockValue == kItemLocked);
  model.SwitchDecal(items.GetForkliftDecal(forklift), false);
  // The decal is set either way, but it is visible only on a forklift that the player owns.
  unlockValue >= kItemBought ? model.ShowDecal() : model.HideDecal();
}

void ShopPreview::ApplyPaint(int paint, bool locked) const {
  CurrentForklift().SwitchColor(paint, locked);
  // A locked paint is shown without the decal, and the next unlocked one brings it back.
  locked ? CurrentForklift().HideDecal() : CurrentForklift().ShowDecal();
}

void ShopPreview::ShowRarityEffect(int driver, bool locked) const {
  // Needs both an unlocked operator and the unique class; otherwise an effect left by the previous
  // operator is hidden.
  const bool shines = !locked && GetOperatorRarity(driver) == Rarity::Unique;
  shines ? _display.ShowUniqueRarityEffect() : _display.HideUniqueRarityEffect();
}

CustomizationComponent& ShopPreview::CurrentForklift() const {
  return _display.Forklift(Player().items.GetCurrentForkliftType());
}

}  // namespace hn
