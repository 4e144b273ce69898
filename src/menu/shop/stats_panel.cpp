/*
 * Sells upgrades, sets the looks of the upgrade button and slides the statistics panel in or out.
 * An item's tier is kept in the player data as part of its unlock value, so the price shown and
 * the price charged both come from that value through StateOf and NextPrice. Subclasses supply the
 * number of tiers and their prices. Whether the panel shows depends on two flags, the player's own
 * choice and the item's lock, and Slide plays whatever they add up to.
 */
#include "menu/shop/stats_panel.h"

#include <utility>

#include "core/texts.h"
#include "engine/ui/prepared_tween.h"
#include "player/player_data_manager.h"
#include "player/sound_manager.h"

namespace hn {

bool StatsPanel::TryUpgrade(int local) {
  const std::optional<int> price = NextPrice(local);
  if (!price) return false;
  PlayerDataManager& player = Player();
  if (player.wallet.playerCash < *price) {
    Sound().PlaySelectedSound("denied");
    return false;
  }
  Sound().PlaySelectedSound("upgrade");
  // The stored value is kItemBought plus the tier, so going from tier 2 to 3 writes kItemBought +
  // 3. The price was read before this write; asked for afterwards, NextPrice would work from the
  // new tier.
  player.items.ChangeUnlockData(_items.Id(local), kItemBought + StateOf(local).tier + 1);
  player.wallet.SubstractCash(*price);
  player.save.SaveUserData();
  return true;
}

void StatsPanel::SetItemLocked(bool locked) {
  // An unchanged lock returns here, so that choosing another item with the same lock does not
  // replay the animation.
  if (std::exchange(_itemLocked, locked) == locked) return;
  SetShown(frame.toggleButton, !locked);
  // With the panel folded away by the player, Shows() is false before and after, so there is
  // nothing to slide.
  if (_visible) Slide();
}

void StatsPanel::Toggle() {
  log::Warn("Toggle {} stats called, _stats{}Visible={}", _logName, _kind, BoolText(_visible));
  _visible = !_visible;
  Slide();
}

UpgradeState StatsPanel::StateOf(int local) const {
  return {Player().items.GetItemUnlockData(_items.Id(local)), MaxTier(local)};
}

bool StatsPanel::ShowUpgradeButton(int local) const {
  const std::optional<int> price = NextPrice(local);
  // Cash equal to the price is enough, as in TryUpgrade. Without a next tier this is false, and
  // the 0 below only fills the label of a hidden button.
  const bool affordable = price && Player().wallet.playerCash >= *price;
  SetShown(frame._upgradeButtonRoot, price.has_value());
  SetShown(frame._upgradeButtonEnoughMoney, affordable);
  SetShown(frame._upgradeButtonNotEnoughMoney, !affordable);
  frame._upgradePriceLabel->SetText(NumberText(price.value_or(0)));
  return affordable;
}

std::optional<int> StatsPanel::NextPrice(int local) const {
  const UpgradeState state = StateOf(local);
  return state.CanUpgrade() ? std::optional(PriceOfTier(local, state.tier + 1)) : std::nullopt;
}

// The flags must hold their new values before this is called, since Shows() picks the direction.
void StatsPanel::Slide() const {
  const std::string in = "StatsSetVisible_" + _kind;
  const std::string out = "StatsSetHidden_" + _kind;
  RewindTweens(Shows() ? out : in);
  RestartTweens(Shows() ? in : out);
}

}  // namespace hn
