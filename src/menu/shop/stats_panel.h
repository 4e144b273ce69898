#pragma once

#include <optional>
#include <string>

#include "engine/ui/label.h"
#include "menu/shop/forklift_upgrade_rules.h"
#include "menu/widgets/parts.h"

namespace hn {

/// What the forklift's and the operator's statistics have in common: a panel that folds away, and an upgrade button.
class StatsPanel {
public:
  struct Frame {
    Handle<Object> toggleButton;
    Handle<Label> nameLabel;
    Handle<Label> _upgradeLevelLabel;

    Handle<Object> _upgradeButtonRoot;
    Handle<Object> _upgradeButtonEnoughMoney;
    Handle<Object> _upgradeButtonNotEnoughMoney;
    Handle<Label> _upgradePriceLabel;
  } frame;

  virtual ~StatsPanel() = default;

  /// Fills the panel and the button for the item with this local number.
  virtual void Update(int local) = 0;
  /// Pays for the item's next tier and saves. False if it has none, or the player cannot pay.
  bool TryUpgrade(int local);

  /// Whether the panel is on the screen: the player wants it, and the item is not locked.
  bool Shows() const { return _visible && !_itemLocked; }
  void SetItemLocked(bool locked);
  void Toggle();

protected:
  /// `kind` ends the names of its prepared animations, and `logName` stands for it in the log.
  StatsPanel(ItemRange items, std::string kind, std::string logName)
      : _items(items), _kind(std::move(kind)), _logName(std::move(logName)) {}

  virtual int MaxTier(int local) const = 0;
  virtual int PriceOfTier(int local, int tier) const = 0;

  UpgradeState StateOf(int local) const;
  /// True if there is an upgrade that the player can pay for.
  bool ShowUpgradeButton(int local) const;

private:
  std::optional<int> NextPrice(int local) const;
  void Slide() const;

  ItemRange _items;
  std::string _kind;
  std::string _logName;
  bool _visible = true;
  bool _itemLocked = false;
};

}  // namespace hn
