/*
 * Starts rewarded ads and pays for them later. Each request logs the click, shows an ad if one is
 * ready and raises the flag of what it is for. `Poll` then runs on the menu's frame event, pays a
 * granted reward by the raised flag and drops the flags once no ad is showing. The flags choose
 * the payment, while the pending fields serve only the log.
 */
#include "menu/shop/menu_ads.h"

#include <algorithm>
#include <array>
#include <functional>
#include <utility>

#include "core/texts.h"
#include "player/analytics.h"
#include "player/player_data_manager.h"
#include "player/sound_manager.h"

namespace hn {

MenuAds::MenuAds(MenuContext& menu, MenuCounters& counters, ShopMenu& shop, MoneyWidget& money)
    : _screens(menu.screens), _counters(counters), _shop(shop), _money(money) {
  menu.events.onFrame.Subscribe([this] { Poll(); });
}

void MenuAds::WatchAdtoGetCash() {
  // The flag goes up only when the ad was started, so a refused click leaves nothing for a later
  // reward to pay.
  if (TryStartRewardedAd("menu_cash", "cash", kCashReward)) _grantCashAfterAd = true;
}

void MenuAds::WatchAdtoGetLetters() {
  if (TryStartRewardedAd("menu_letters", "letters", kLettersReward)) _grantLettersAfterAd = true;
}

void MenuAds::WatchAdToUnlockDriver() {
  if (TryStartRewardedAd("shop_unlock_driver", "unlock_driver", SelectedTileId())) _unlockDriverAfterAd = true;
}

void MenuAds::WatchAdToUnlockForklift() {
  if (TryStartRewardedAd("shop_unlock_forklift", "unlock_forklift", SelectedTileId())) _unlockForkliftAfterAd = true;
}

void MenuAds::WatchAdToUnlockPaint() {
  if (TryStartRewardedAd("shop_unlock_paint", "unlock_paint", SelectedTileId())) _unlockPaintAfterAd = true;
}

void MenuAds::WatchAdToUnlockDecal() {
  if (TryStartRewardedAd("shop_unlock_decal", "unlock_decal", SelectedTileId())) _unlockDecalAfterAd = true;
}

bool MenuAds::TryStartRewardedAd(const std::string& placement, const std::string& rewardType, int rewardValue) {
  PlayMenuClick();
  RewardedAds& ads = Player().ads;
  // Read once, so that the log and the decision agree.
  const bool ready = ads.IsRewardedReady();
  HNAnalytics::Log("rewarded_clicked", {{"placement", placement},
                                        {"reward_type", rewardType},
                                        {"reward_value", std::to_string(rewardValue)},
                                        {"first_session", YesNo(Player().run.thisIsFirstSession)},
                                        {"rewarded_ready", YesNo(ready)}});
  if (!ready) {
    HNAnalytics::Log("rewarded_unavailable", {{"placement", placement}});
    return false;
  }
  _pendingRewardedPlacement = placement;
  _pendingRewardedType = rewardType;
  _pendingRewardedValue = rewardValue;
  ads.ShowRewardedInterstitialAd();
  return true;
}

int MenuAds::SelectedTileId() const {
  const shopItem* tile = _shop.SelectedTile();
  // The id goes only into the log, since the unlock calls pass none to the shop. 0 stands for no
  // selection.
  return tile ? tile->_itemID : 0;
}

void MenuAds::Poll() {
  const RewardedAds& ads = Player().ads;
  // Read first: a reward that another thread grants between the two readings must still find its flag.
  const bool closed = !ads.IsRewardedShowing();
  // Paid before the flags are dropped below, or a reward found on the frame where the ad has
  // closed would have nothing to pay.
  if (ads.RewardGranted()) HandleRewardGranted();
  if (closed) {
    for (bool* flag : {&_unlockDriverAfterAd, &_unlockForkliftAfterAd, &_unlockPaintAfterAd, &_unlockDecalAfterAd,
                       &_grantCashAfterAd, &_grantLettersAfterAd})
      *flag = false;
  }
  UpdateAdButtonsSelection(ads.IsRewardedReady());
}

void MenuAds::HandleRewardGranted() {
  log::Warn("Reward granted - menu");
  // Reset first, so that the next frame does not pay the same reward again.
  Player().ads.ResetRewardGranted();
  struct Pending {
    // A reference, so clearing it through the local array clears the member itself.
    bool& flag;
    std::function<void()> grant;
  };
  const std::array<Pending, 6> byPriority{{
      {_unlockDriverAfterAd, [this] { _shop.UnlockDriverAfterTimeout(); }},
      {_unlockForkliftAfterAd, [this] { _shop.UnlockForkliftAfterTimeout(); }},
      {_unlockPaintAfterAd, [this] { _shop.UnlockPaintAfterTimeout(); }},
      {_unlockDecalAfterAd, [this] { _shop.UnlockDecalAfterTimeout(); }},
      {_grantCashAfterAd, [this] { GrantCashToPlayerAfterTimeout(); }},
      {_grantLettersAfterAd, [this] { GrantLettersToPlayerAfterTimeout(); }},
  }};
  // Pays one request at most, even with several flags raised. With none raised the reward is used
  // up and nothing is paid.
  const auto first = std::ranges::find_if(byPriority, [](const Pending& each) { return each.flag; });
  if (first != byPriority.end()) {
    // Logged while the pending fields still hold the request; they are emptied below.
    TrackRewardedGranted();
    first->flag = false;
    first->grant();
  }
  _pendingRewardedPlacement.clear();
  _pendingRewardedType.clear();
  _pendingRewardedValue = 0;
}

void MenuAds::TrackRewardedGranted() const {
  HNAnalytics::Log("rewarded_granted", {{"placement", _pendingRewardedPlacement},
                                        {"reward_type", _pendingRewardedType},
                                        {"reward_value", _pendingRewardedValue}});
}

void MenuAds::UpdateAdButtonsSelection(bool rewardedReady) {
  // An empty optional equals neither true nor false, so the first call always sets the buttons;
  // after that only a change does.
  if (std::exchange(_lastRewardedReady, rewardedReady) == rewardedReady) return;
  SetSelectIfActive(view._btnGetCash, rewardedReady);
  SetSelectIfActive(view._btnGetLetters, rewardedReady);
  for (const ShopShelf& shelf : _shop.shelves) SetSelectIfActive(shelf.view._unlockByWatchingAdButton, rewardedReady);
}

void MenuAds::SetSelectIfActive(mainMenuButton* button, bool selected) {
  if (button) button->SetSelectedState(selected);
}

void MenuAds::GrantCashToPlayerAfterTimeout() {
  Player().wallet.AddCash(kCashReward);
  FinishMoneyGrant();
}

void MenuAds::GrantLettersToPlayerAfterTimeout() {
  Player().wallet.AddLetters(kLettersReward);
  FinishMoneyGrant();
}

void MenuAds::FinishMoneyGrant() {
  Player().save.SaveUserData();
  Sound().PlaySelectedSound("reward");
  // Closing may bring the shop back, so it comes before the test for the shop screen.
  _money.CloseBuyMoneyWidget();
  _counters.UpdateExperienceCashAndLetters();
  if (IsShown(_screens.view._ShopScreen)) _shop.UpdateShopAfterWatchingAd();
}

}  // namespace hn
