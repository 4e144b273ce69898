/*
 * Takes one rewarded ad at a time through consent, start-up, loading and showing, as a chain of
 * callbacks. The end of the consent flow leads to `InitializeMobileAds`, whose callback schedules
 * the first load or, if a screen has already asked for an ad, loads at once. An ad that closes or
 * fails to open is followed by the next load. The callbacks hold a bare `this`, so the object must
 * outlive the requests it has made.
 */
#include "player/rewarded_ads.h"

#include <utility>

#include "build_settings.h"
#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "player/analytics.h"
#include "services/consent_service.h"

namespace hn {
namespace {

constexpr const char* kRewardedAdUnit = "hollinar/rewarded";
constexpr const char* kFirstLoad = "RequestRewardedForTheFirstTime";
constexpr float kFirstLoadDelay = 6;  // Leaves the first seconds in the menu to the menu.

IConsentService& Consent() { return App().Require<IConsentService>(); }
IAdsService& Ads() { return App().Require<IAdsService>(); }

}  // namespace

void RewardedAds::InitializeAdsAndConsentIfNeeded() {
  // The flag is set before the request goes out, so a second call returns even while the first
  // still waits for its answer.
  if (std::exchange(_adsInitializationStarted, true)) return;
  Consent().UpdateConsentInfo(false, [this](const auto& error) { OnConsentInfoUpdated(error); });
}

void RewardedAds::InitializeMobileAds() {
  // Consent is tested first: a call that comes without it leaves the flag unset, and a later call
  // can still start the service.
  if (!Consent().CanRequestAds() || std::exchange(_mobileAdsInitialized, true)) return;
  Ads().Start([this] { OnMobileAdsInitialized(); });
}

void RewardedAds::RequestRewardedWarmup(const std::string& reason) {
  // Remembered even if nothing can load yet; `OnMobileAdsInitialized` then skips the delay.
  _rewardedWarmupRequestedEarly = true;
  if (!_adsSdkReady || !_initializedConsent) return;
  // A delayed load that still came would release an ad that this one had already fetched.
  _owner.CancelCall(kFirstLoad);
  LoadRewardedForHighIntent(reason);
}

bool RewardedAds::IsRewardedReady() const { return _rewardedInterstitialAd && _rewardedInterstitialAd->CanShow(); }

void RewardedAds::ShowRewardedInterstitialAd() {
  if (!IsRewardedReady()) return log::Warn("Rewarded ad is not ready yet.");
  log::Warn("Showing rewarded AD");
  _showing = true;
  _rewardedInterstitialAd->Show({
      .rewarded = [this] { _rewardGranted = true; },
      .closed =
          [this] {
            log::Info("Rewarded interstitial ad full screen content closed. Reloading Rewarded Ad.");
            ReloadAfterShowing();
          },
      .failed =
          [this](const std::string& error) {
            log::Error(
                "Rewarded interstitial ad failed to open full screen content with error : {}. Reloading Rewarded Ad.",
                error);
            ReloadAfterShowing();
          },
  });
}

void RewardedAds::ResetRewardGranted() {
  log::Warn("Resetting reward granted");
  _rewardGranted = false;
}

void RewardedAds::OnConsentInfoUpdated(const std::optional<std::string>& error) {
  if (error) {
    log::Error("Consent update error: {}", *error);
    // An error does not end start-up, since `CanRequestAds` still has the last word in
    // `InitializeMobileAds`.
    return FinishConsentFlow();
  }
  Consent().ShowConsentFormIfRequired([this](const std::optional<std::string>& formError) {
    if (formError) log::Error("Consent form error: {}", *formError);
    FinishConsentFlow();
  });
}

void RewardedAds::FinishConsentFlow() {
  _consentFlowFinished = true;
  InitializeMobileAds();
}

void RewardedAds::OnMobileAdsInitialized() {
  _adsSdkReady = true;
  _initializedConsent = true;
  HNAnalytics::Log("mobile_ads_initialized", {{"app_version", kAppVersion}});
  if (_rewardedWarmupRequestedEarly) return LoadRewardedInterstitialAd();
  _owner.CallLater(kFirstLoad, kFirstLoadDelay, [this] { LoadRewardedInterstitialAd(); });
}

void RewardedAds::LoadRewardedForHighIntent(const std::string& reason) {
  // An ad that is held but can no longer be shown passes this test and is replaced.
  if (_loadingRewardedAd || _showing || IsRewardedReady()) return;
  _rewardedInterstitialLoadFailed = false;
  HNAnalytics::Log("rewarded_warmup_requested", {{"reason", reason}, {"app_version", kAppVersion}});
  LoadRewardedInterstitialAd();
}

void RewardedAds::LoadRewardedInterstitialAd() {
  if (std::exchange(_loadingRewardedAd, true)) return;
  // The old ad goes before the request, so `IsRewardedReady` is false until the new one arrives.
  ReleaseAd();
  log::Info("Loading the rewarded interstitial ad.");
  Ads().LoadRewarded(kRewardedAdUnit, [this](std::unique_ptr<IRewardedAd> ad, const std::string& error) {
    _loadingRewardedAd = false;
    if (!ad) {
      _rewardedInterstitialLoadFailed = true;
      return log::Error("rewarded interstitial ad failed to load an ad with error : {}", error);
    }
    log::Info("Rewarded interstitial ad loaded with response : {}", ad->ResponseInfo());
    _rewardedInterstitialAd = std::move(ad);
  });
}

void RewardedAds::ReloadAfterShowing() {
  _showing = false;
  LoadRewardedInterstitialAd();
}

}  // namespace hn
