#include "menu/shop/menu_ads.h"

#include <utility>

#include "core/texts.h"
#include "player/analytics.h"
#include "player/player_data_manager.h"
#include "player/sound_manager.h"

namespace hn {

MenuAds::MenuAds(MenuContext& menu, MenuCounters& counters, ShopMenu& shop, MoneyWidget& money)
    : _counters(counters), _shop(shop), _money(money) {
  menu.events.onFrame.Subscribe([this] { Poll(); });
}

void MenuAds::WatchAdtoGetCash() {
  TryStartRewardedAd({"menu_cash", "cash", kCashReward, [this] {
                        Player().wallet.AddCash(kCashReward);
                        FinishMoneyGrant();
                      }});
}

void MenuAds::WatchAdtoGetLetters() {
  TryStartRewardedAd({"menu_letters", "letters", kLettersReward, [this] {
                        Player().wallet.AddLetters(kLettersReward);
                        FinishMoneyGrant();
                      }});
}

void MenuAds::WatchAdToUnlockSelected(const std::string& type) {
  const Handle<shopItem> tile = _shop.SelectedTile();
  TryStartRewardedAd({"shop_" + type, type, tile->_itemID, [this, tile] { _shop.Unlock(*tile); }});
}

void MenuAds::TryStartRewardedAd(Request request) {
  PlayMenuClick();
  RewardedAds& ads = Player().ads;
  const bool ready = ads.IsRewardedReady();
  HNAnalytics::Log("rewarded_clicked", {{"placement", request.placement},
                                        {"reward_type", request.rewardType},
                                        {"reward_value", std::to_string(request.rewardValue)},
                                        {"first_session", YesNo(Player().run.thisIsFirstSession)},
                                        {"rewarded_ready", YesNo(ready)}});
  if (!ready) return HNAnalytics::Log("rewarded_unavailable", {{"placement", request.placement}});
  _pending = std::move(request);
  ads.ShowRewardedInterstitialAd();
}

void MenuAds::Poll() {
  const RewardedAds& ads = Player().ads;
  // Read first: a reward that another thread grants between the two readings must still find its request.
  const bool closed = !ads.IsRewardedShowing();
  if (ads.RewardGranted()) HandleRewardGranted();
  if (closed) _pending.reset();
  UpdateAdButtonsSelection(ads.IsRewardedReady());
}

void MenuAds::HandleRewardGranted() {
  log::Warn("Reward granted - menu");
  Player().ads.ResetRewardGranted();
  const std::optional<Request> request = std::exchange(_pending, std::nullopt);
  if (!request) return;
  HNAnalytics::Log("rewarded_granted", {{"placement", request->placement},
                                        {"reward_type", request->rewardType},
                                        {"reward_value", request->rewardValue}});
  request->grant();
}

void MenuAds::UpdateAdButtonsSelection(bool rewardedReady) {
  if (std::exchange(_lastRewardedReady, rewardedReady) == rewardedReady) return;
  view._btnGetCash->SetSelectedState(rewardedReady);
  view._btnGetLetters->SetSelectedState(rewardedReady);
  for (const ShopShelf& shelf : _shop.shelves) shelf.view.unlockByWatchingAdButton->SetSelectedState(rewardedReady);
}

void MenuAds::FinishMoneyGrant() {
  Player().save.SaveUserData();
  Sound().PlaySelectedSound("reward");
  _money.CloseBuyMoneyWidget();
  _counters.UpdateExperienceCashAndLetters();
}

}  // namespace hn
