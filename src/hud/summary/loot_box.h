#pragma once

#include "engine/core/event.h"
#include "engine/ui/label.h"
#include "hud/reward_tile.h"
#include "player/reward_view.h"

namespace hn {

/// A loot pallet, from its arrival on the screen until its prize is collected. Double loot brings a second one.
class LootBox : public IRewardView {
public:
  struct View {
    Handle<Object> background;
    Handle<Object> _BoxCollectPanel;
    Handle<Object> _BoxCollectButton;
    Handle<Object> _RandomRewardPanel;
    Handle<Object> _RandomRewardCollectButton;
    Handle<Label> _randomRewardButtonLabel;
    // Each carries an `IRewardTile`.
    Handle<Object> _rewardShopItemView_Operator;
    Handle<Object> _rewardShopItemView_Forklift;
    Handle<Object> _rewardShopItemView_Paint;
    Handle<Object> _rewardShopItemView_Decal;

    Handle<Object> _randomRewardCashItemsContainer;
    Handle<Object> _randomRewardCashImages;
    Handle<Label> _randomRewardCashAmount;
    Handle<Object> _doubleLootPopup;
  } view;

  Event<int> onCashWon;

  explicit LootBox(Component& host) : _host(host) {}

  bool IsOpen() const { return _stage != Stage::Closed; }

  void ShowBoxCollectPanel();
  void OpenBox();
  void ClaimRandomReward();

  void RandomRewardResult(const std::string& text) override { view._randomRewardButtonLabel->SetText(text); }
  void ShowReward(const RewardData& reward) override;
  void ShowCashReward(int cash, int icon) override;

private:
  /// A button stays under the finger while it slides away, and must not act twice.
  enum class Stage { Closed, Box, Reward, Leaving };

  void ShowRandomReward();
  Object& ViewOf(RewardType type) const;
  void ShowOnly(RewardType type) const;
  void DisableRandomRewardCollectButton();
  void ShowDoubleLootNotification();
  void HideDoubleLootNotification();
  void DoubleLoot();

  Component& _host;
  Stage _stage = Stage::Closed;
  int _doubleLootClaimed = 0;
};

}  // namespace hn
