/*
 * Draws an item's tile from its type, number and rarity. `InitVisuals` and the reward calls end in
 * `ShowItem`, which sets the name, pictures and paint, then the rarity, and notes the language and
 * truck paint it used. `OnEnable` compares those notes with the present values to decide whether
 * to draw again. The lock, purchase and price methods work separately, on state objects and the
 * price label.
 */
#include "menu/widgets/shop_item.h"

#include <fmt/format.h>

#include "core/texts.h"
#include "engine/ui/localization.h"
#include "hud/ui_sprites.h"
#include "player/player_data_manager.h"

namespace hn {
namespace {

/// In the order of `ItemType`.
constexpr std::array kNameKeyStems = {"Driver", "Forklift", "Paint", "Decal"};
// Paint has no stem because `ShowItem` gives it an empty picture and colours the background
// instead.
constexpr std::array kSpriteStems = {"Operator_", "Forklift_", "", "Decal_"};
/// In the order of `ItemRarity`.
constexpr std::array kRarityKeys = {"CommonLabel", "RareLabel", "EpicLabel", "UniqueLabel", "OtherLabel"};

int CurrentLanguage() { return App().Get<Localization>().LanguageIndex(); }

}  // namespace

// Zero, negative and too large numbers become `Common`; the others keep their number, so the two
// enums must agree in order.
shopItem::ItemRarity shopItem::MapRarity(hn::Rarity rarity) {
  const int number = static_cast<int>(rarity);
  return number > 0 && number < kRarityCount ? static_cast<ItemRarity>(number) : ItemRarity::Common;
}

// The language note starts empty, and an empty optional differs from any index, so the first
// showing of a shop tile draws it.
void shopItem::OnEnable() {
  if (!_isReward && (_lastLanguage != CurrentLanguage() || _shownPaint != ForkliftPaint())) InitVisuals();
}

std::optional<int> shopItem::ForkliftPaint() const {
  if (Type != ItemType::Forklift) return std::nullopt;
  return Player().items.GetForkliftPaint(_itemID);
}

void shopItem::InitVisuals() { ShowItem(Type == ItemType::Paint ? std::to_string(_itemID) : Owner().Name()); }

void shopItem::SetupAsReward(ItemType type, int localId, hn::Rarity rarity) {
  _itemID = localId;
  Type = type;
  Rarity = MapRarity(rarity);
  SetAllShown({_lockedState, _usedState, _SelectionObject, _exclamation}, false);
  SetAllShown({_unlockedState, _purchasedState}, true);
  ShowItem(std::to_string(localId));
}

void shopItem::ShowAsReward(RewardType type, int localId, hn::Rarity rarity) {
  // In the order of `RewardType`.
  constexpr std::array kTypes = {ItemType::Forklift, ItemType::Operator, ItemType::Paint, ItemType::Decal};
  // The two enums differ in order, so a plain cast would swap forklifts and operators; `at` throws
  // for a type beyond the table.
  SetupAsReward(kTypes.at(static_cast<int>(type)), localId, rarity);
}

void shopItem::ShowItem(const std::string& number) {
  const int kind = static_cast<int>(Type);
  if (_nameLabel) _nameLabel->SetText(Localize(kNameKeyStems[kind] + number + "NameLabel"));
  // A forklift is shown in the paint it wears on the turntable.
  _shownPaint = ForkliftPaint();
  // For example, forklift 3 in paint 2 gets the sprite `Forklift_3_2`; without a paint value the
  // suffix is empty.
  const std::string paint = _shownPaint ? fmt::format("_{}", *_shownPaint) : "";
  const Picture picture = Type == ItemType::Paint ? Picture() : UISprites::Get(kSpriteStems[kind] + number + paint);
  for (const auto& image : ItemImages) image->picture = picture;
  // Hidden first, because the tile may have shown a two-colour paint before; `ShowPaint` turns it
  // on again where needed.
  if (DoubleColorBg) DoubleColorBg->Owner().SetActive(false);
  if (Type == ItemType::Paint) ShowPaint();
  ApplyRarityVisuals();
  _lastLanguage = CurrentLanguage();
}

void shopItem::ShowPaint() const {
  PaintDatabase::PaintData paint;
  // A missing entry is logged and drawn in white, so the tile still gets a colour.
  if (!_paintDatabase || !_paintDatabase->TryGet(_itemID, paint)) {
    log::Warn("[shopItem] Missing PaintDatabase entry for paint localId={} on {}", _itemID, Owner().Name());
    paint = {.color1 = kWhite};
  }
  for (const auto& background : _backgroundSprite) background->color = paint.color1;
  if (!DoubleColorBg) return;
  DoubleColorBg->color = paint.color2;
  DoubleColorBg->Owner().SetActive(paint.doubleColor);
}

void shopItem::ApplyRarityVisuals() const {
  if (!_rarityLabel) return;
  const int rarity = static_cast<int>(Rarity);
  _rarityLabel->SetText(Localize(kRarityKeys.at(rarity)));
  _rarityLabel->color = rarityLabelColors[rarity];
  // A paint's background already has the paint's own colour from `ShowPaint`, so the rarity colour
  // goes to the locked background.
  if (Type != ItemType::Paint) {
    for (const auto& background : _backgroundSprite) background->color = rarityBackgroundColors[rarity];
  } else if (_lockedPaintBackgroundSprite) {
    _lockedPaintBackgroundSprite->color = rarityBackgroundColors[rarity];
  }
}

void shopItem::UpdatePrice() const {
  _priceLabel->SetText(NumberText(_price));
  const Wallet& wallet = Player().wallet;
  // A price equal to the balance counts as affordable.
  ShowAffordable(double{_price} <= (_BuyForLetters ? wallet.playerLetters : wallet.playerCash));
}

void shopItem::ShowAffordable(bool affordable) const {
  _priceLabel->color = affordable ? _priceCanBuyColor : _priceCantBuyColor;
  SetShown(_priceOkState, affordable);
  SetShown(_priceTooHighState, !affordable);
}

void shopItem::Lock() {
  _used = _unlocked = _purchased = false;
  Show(_lockedState);
  SetAllShown({_unlockedState, _purchasedState}, false);
}

void shopItem::Unlock() {
  _unlocked = true;
  Hide(_lockedState);
  SetAllShown({_unlockedState, _purchasedState}, true);
  UpdatePrice();
}

void shopItem::Buy() {
  _purchased = true;
  SetAllShown({_lockedState, _unlockedState}, false);
  Show(_purchasedState);
}

// `Unlock` shows the unlocked object and `Buy` hides it, so the reverse order would leave it
// showing beside the purchased one.
void shopItem::UnlockAndBuy() {
  Unlock();
  Buy();
}

void shopItem::Use(bool used) {
  _used = used;
  SetShown(_usedState, used);
}

void shopItem::ShowLevelObject(int level, bool isMaxTier) const {
  if (Type == ItemType::Paint || Type == ItemType::Decal || level == 0) return;
  Show(_levelObject);
  _levelLabel->SetText(std::to_string(level));
  SetShown(_levelBg, !isMaxTier);
  SetShown(_levelBgMaxed, isMaxTier);
  _levelLabel->color = isMaxTier ? _maxTierColor : _levelColor;
}

}  // namespace hn
