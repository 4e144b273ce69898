#pragma once

#include <array>
#include <optional>

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "forklift/paint_database.h"
#include "hud/reward_tile.h"
#include "menu/widgets/parts.h"

namespace hn {

/// The tile of one operator, forklift, paint or decal, in the shop or as a prize. It only shows what it is told:
/// what the player owns is in the player data. In the shop its object is named after the item's local number.
class shopItem : public Component, public IRewardTile {
public:
  enum class ItemType { Operator, Forklift, Paint, Decal };
  enum class ItemRarity { Common, Rare, Epic, Unique, SpecialEvent };

  int _itemID = 0;
  ItemType Type = ItemType::Operator;
  ItemRarity Rarity = ItemRarity::Common;
  float _price = 0;
  bool _BuyForLetters = false;
  bool _alwaysOwned = false;
  /// Set up only by `SetupAsReward`.
  bool _isReward = false;

  Handle<Object> _lockedState;
  Handle<Object> _unlockedState;
  Handle<Object> _purchasedState;
  Handle<Object> _usedState;
  Handle<Object> _SelectionObject;
  Handle<Object> _exclamation;  ///< Marks a new item.

  Handle<Label> _priceLabel;
  Handle<Object> _priceOkState;
  Handle<Object> _priceTooHighState;
  Color _priceCanBuyColor;
  Color _priceCantBuyColor;

  Handle<Object> _levelObject;
  Handle<Object> _levelBg;
  Handle<Object> _levelBgMaxed;
  Handle<Label> _levelLabel;
  Color _levelColor;
  Color _maxTierColor;

  Handle<Label> _nameLabel;
  std::vector<Handle<Sprite>> ItemImages;
  /// In the rarity's colour; on a paint's tile, in the paint's.
  std::vector<Handle<Sprite>> _backgroundSprite;
  Handle<Sprite> DoubleColorBg;
  Handle<Sprite> _lockedPaintBackgroundSprite;
  const PaintDatabase* _paintDatabase = nullptr;

  Handle<Label> _rarityLabel;
  /// Both in the order of `ItemRarity`.
  std::array<Color, kRarityCount> rarityLabelColors;
  std::array<Color, kRarityCount> rarityBackgroundColors;

  bool _unlocked = false;
  bool _purchased = false;
  bool _used = false;

  static ItemRarity MapRarity(hn::Rarity rarity);
  bool IsUniqueRarity() const { return Rarity == ItemRarity::Unique; }

  /// Name, pictures and rarity. A shop tile does this by itself when it is shown, once a language.
  void InitVisuals();
  void SetupAsReward(ItemType type, int localId, hn::Rarity rarity);
  void ShowAsReward(RewardType type, int localId, hn::Rarity rarity) override;
  void ApplyRarityVisuals() const;

  /// Shows the price, and whether the player has that much now.
  void UpdatePrice() const;
  void SetPriceOk() const { ShowAffordable(true); }
  void SetPriceTooHigh() const { ShowAffordable(false); }

  void Lock();
  void Unlock();
  void Buy();
  void UnlockAndBuy();
  void Use(bool used);
  void Select() const { Show(_SelectionObject); }
  void Deselect() const { Hide(_SelectionObject); }
  /// The upgrade badge of a forklift or an operator. Level 0 has none. The maxed look goes again with a lower tier,
  /// as after a cloud download or a deleted save.
  void ShowLevelObject(int level, bool isMaxTier) const;

  void OnEnable() override;

private:
  void ShowItem(const std::string& number);
  void ShowPaint() const;
  void ShowAffordable(bool affordable) const;

  /// The paint of a forklift's truck, which its picture shows.
  std::optional<int> ForkliftPaint() const;

  /// The language that the texts were made in; none before they are.
  std::optional<int> _lastLanguage;
  std::optional<int> _shownPaint;
};

}  // namespace hn
