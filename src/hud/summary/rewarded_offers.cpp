/*
 * Runs one rewarded ad at a time, from the player's click to the payout. Starting an offer stores
 * its labels and its grant callback, and the polled update then waits for the ad to grant its
 * reward or close. The stored callback doubles as the busy flag: while it is set no second offer
 * can start, and clearing it ends the offer.
 */
#include "hud/summary/rewarded_offers.h"

#include "player/analytics.h"
#include "player/player_data_manager.h"

namespace hn {

bool RewardedOffers::TryStartRewardedAd(const std::string& placement, const std::string& rewardType, int value,
                                        std::function<void()> grant) {
  if (IsPending()) return false;
  RewardedAds& ads = Player().ads;
  const LevelAddress& level = _level.address;
  const bool ready = ads.IsRewardedReady();
  // Logged before the readiness check, so a click with no ad to show is counted too. A click while
  // another offer is pending is not.
  HNAnalytics::Log("rewarded_clicked", {{"placement", placement},
                                        {"reward_type", rewardType},
                                        {"reward_value", value},
                                        {"level_id", level.levelId},
                                        {"scene", level.resourcesScene},
                                        {"first_session", Player().run.thisIsFirstSession ? 1 : 0},
                                        {"rewarded_ready", ready ? 1 : 0}});
  if (!ready) {
    HNAnalytics::Log("rewarded_unavailable", {{"placement", placement},
                                              {"reward_type", rewardType},
                                              {"level_id", level.levelId},
                                              {"scene", level.resourcesScene}});
    return false;
  }

  _pendingRewardedPlacement = placement;
  _pendingRewardedType = rewardType;
  _pendingRewardedValue = value;
  _grant = std::move(grant);
  ads.ShowRewardedInterstitialAd();
  return true;
}

void RewardedOffers::Update() {
  if (!IsPending()) return;
  RewardedAds& ads = Player().ads;
  // Read first: an ad grants before it closes, so one that is seen closed has nothing more to come.
  const bool closed = !ads.IsRewardedShowing();
  const bool granted = ads.RewardGranted();
  if (granted) {
    TrackRewardedGranted();
    ads.ResetRewardGranted();
    // The offer still counts as pending here, so a callback that tries to start another ad gets
    // false.
    _grant();
  }
  // An ad closed without a reward drops its offer unpaid. A granted offer is dropped even if the
  // ad is still up, so that the next poll cannot pay it again.
  if (granted || closed) ClearPendingRewarded();
}

// Must run before `ClearPendingRewarded`, which wipes the fields reported here.
void RewardedOffers::TrackRewardedGranted() const {
  HNAnalytics::Log("rewarded_granted", {{"placement", _pendingRewardedPlacement},
                                        {"reward_type", _pendingRewardedType},
                                        {"reward_value", _pendingRewardedValue},
                                        {"level_id", _level.address.levelId},
                                        {"scene", _level.address.resourcesScene}});
}

void RewardedOffers::ClearPendingRewarded() {
  _pendingRewardedPlacement.clear();
  _pendingRewardedType.clear();
  _pendingRewardedValue = 0;
  _grant = nullptr;
}

}  // namespace hn
