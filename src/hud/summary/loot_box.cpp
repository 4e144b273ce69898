/*
 * Plays a loot box from the closed box to the collected reward. _stage moves from Box to Reward to
 * Leaving to Closed, and presses that do not fit the stage are ignored. The steps between are
 * delayed calls, each starting the next. With the double loot power-up active the sequence runs
 * once more, and _doubleLootClaimed stops it from running a third time.
 */
#include "hud/summary/loot_box.h"

#include <algorithm>

#include "core/texts.h"
#include "engine/ui/localization.h"
#include "hud/hud_helpers.h"
#include "player/missions/mission_manager.h"
#include "player/player_data_manager.h"
#include "player/sound_manager.h"

namespace hn {
namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr Vec3 kButtonPlace{0, -550, 0};
constexpr Vec3 kBelowScreen{0, -2000, 0};
constexpr Vec3 kAboveScreen{0, 2000, 0};
constexpr Vec3 kNoticeAway{0, 1000, 0};

// Slides from wherever the two were left, so closing them has to park them off screen.
void BringIn(Object& panel, Object& button) {
  panel.SetActive(true);
  button.SetActive(true);
  SlideTo(panel, Vec3(0), kSlideSeconds);
  SlideTo(button, kButtonPlace, kSlideSeconds);
}

}  // namespace

void LootBox::ShowBoxCollectPanel() {
  _stage = Stage::Box;
  // Every box starts as a first one; DoubleLoot corrects this afterwards.
  _doubleLootClaimed = 0;
  Sound().PlaySelectedSound("box_shake");
  view.background->SetActive(true);
  BringIn(*view._BoxCollectPanel, *view._BoxCollectButton);
}

void LootBox::OpenBox() {
  if (_stage != Stage::Box) return;
  // Set at once, so a second press during the slide cannot draw another reward.
  _stage = Stage::Reward;
  Sound().PlaySelectedSound("reward");
  SlideTo(*view._BoxCollectPanel, 2.0f * kAboveScreen, kSlideSeconds);
  // Placed, not slid, because it is hidden at once; the next box brings it up from here.
  view._BoxCollectButton->SetLocalPosition(kBelowScreen);
  view._BoxCollectButton->SetActive(false);
  ShowRandomReward();
}

void LootBox::ShowRandomReward() {
  Player().rewards.RandomUnlockItem(*this);
  BringIn(*view._RandomRewardPanel, *view._RandomRewardCollectButton);
}

Object& LootBox::ViewOf(RewardType type) const {
  switch (type) {
    case RewardType::Operator: return *view._rewardShopItemView_Operator;
    case RewardType::Forklift: return *view._rewardShopItemView_Forklift;
    case RewardType::Paint: return *view._rewardShopItemView_Paint;
    case RewardType::Decal: return *view._rewardShopItemView_Decal;
    case RewardType::Cash: break;
  }
  // Cash leaves the switch to end here, so every path returns an object.
  return *view._randomRewardCashItemsContainer;
}

void LootBox::ShowOnly(RewardType type) const {
  using enum RewardType;
  for (const RewardType each : {Operator, Forklift, Paint, Decal, Cash}) ViewOf(each).SetActive(each == type);
}

void LootBox::ShowReward(const RewardData& reward) {
  log::Warn("Showing Reward {}, global id {}", ToString(reward.type), reward.globalId);
  if (reward.type == RewardType::Cash) {
    ShowCashReward(reward.amount, 1);
    return log::Info("Showing Reward CASH Event");
  }
  ShowOnly(reward.type);
  // The tile and the rarity go by the item's number within its own type, not by the global id.
  const int local = ItemsOf(reward.type).Local(reward.globalId);
  IRewardTile& tile = *ViewOf(reward.type).GetInChildren<IRewardTile>(Search::All);
  tile.ShowAsReward(reward.type, local, GetRarity(reward.type, local));
}

void LootBox::ShowCashReward(int cash, int icon) {
  ShowOnly(RewardType::Cash);
  // With four images, icon 7 shows the last and -2 the first. There must be at least one image,
  // since clamp needs an upper bound not below the lower.
  const int shown = std::clamp(icon, 0, view._randomRewardCashImages->ChildCount() - 1);
  for (Object* image : view._randomRewardCashImages->Children()) image->SetActive(image->SiblingIndex() == shown);
  view._randomRewardCashAmount->SetText("$" + NumberText(cash));
  RandomRewardResult(Localize("CashReward"));

  // Paid and saved as soon as the reward is shown; ClaimRandomReward only clears the screen and
  // adds nothing.
  Player().wallet.AddCash(cash);
  Missions().Advance(MISSION_CASH, cash);
  Missions().Advance(MISSION_WEEKLY_CASH, cash);
  Player().save.SaveUserData();
  onCashWon(cash);
}

void LootBox::ClaimRandomReward() {
  if (_stage != Stage::Reward) return;
  _stage = Stage::Leaving;
  Sound().PlayClick();
  SlideTo(*view._RandomRewardPanel, kAboveScreen, kSlideSeconds);
  SlideTo(*view._RandomRewardCollectButton, kBelowScreen, kSlideSeconds);
  _host.CallLater("DisableRandomRewardCollectButton", kSlideSeconds, [this] { DisableRandomRewardCollectButton(); });
}

void LootBox::DisableRandomRewardCollectButton() {
  SetActiveSafe({view._BoxCollectPanel, view._RandomRewardPanel, view._RandomRewardCollectButton}, false);
  // The stage stays at Leaving while the notice is up, so neither button responds until the second
  // box appears.
  if (_doubleLootClaimed == 0 && Missions().powerUps.IsActive(POWERUP_DOUBLE_LOOT)) {
    return _host.CallLater("ShowDoubleLootNotification", 0.2f, [this] { ShowDoubleLootNotification(); });
  }
  view.background->SetActive(false);
  _stage = Stage::Closed;
}

void LootBox::ShowDoubleLootNotification() {
  view._doubleLootPopup->SetLocalPosition(kNoticeAway);
  view._doubleLootPopup->SetActive(true);
  SlideTo(*view._doubleLootPopup, Vec3(0), kSlideSeconds, Ease::InQuad);
  // Counted from the start of the slide in, so the notice stands still for 1.2 seconds. From the
  // claim to the second box it takes 0.3 + 0.2 + 1.5 + 0.3 = 2.3 seconds.
  _host.CallLater("HideDoubleLootNotification", 1.5f, [this] { HideDoubleLootNotification(); });
}

void LootBox::HideDoubleLootNotification() {
  SlideTo(*view._doubleLootPopup, kNoticeAway, kSlideSeconds);
  _host.CallLater("DoubleLoot", kSlideSeconds, [this] { DoubleLoot(); });
}

void LootBox::DoubleLoot() {
  view._doubleLootPopup->SetActive(false);
  ShowBoxCollectPanel();
  // Must follow ShowBoxCollectPanel, which resets it to 0; set earlier, it would be lost and the
  // boxes would repeat for as long as the power-up lasts.
  _doubleLootClaimed = 1;
}

}  // namespace hn
