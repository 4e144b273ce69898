#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "services/ads_service.h"

namespace hn {

class Component;

/// The run's one rewarded ad: consent, start-up, loading and showing.
class RewardedAds {
public:
  /// `owner` runs the delayed first load.
  explicit RewardedAds(Component& owner) : _owner(owner) {}

  /// Asks for consent and starts the ads service. Only the first call of a run acts.
  void InitializeAdsAndConsentIfNeeded();
  /// Starts the ads service if consent allows it and it has not been started; call it when the consent has changed.
  void InitializeMobileAds();
  bool ConsentFlowFinished() const { return _consentFlowFinished; }
  bool AdsSdkReady() const { return _adsSdkReady; }
  bool RewardedLoadFailed() const { return _rewardedInterstitialLoadFailed; }

  /// A screen that offers an ad has opened: have one ready soon.
  void RequestRewardedWarmup(const std::string& reason);
  /// Loads nothing: a failed load is retried only once the player comes near an offer.
  void TryLoadAdIfPreviousFailed() const {}

  bool IsRewardedReady() const;
  void ShowRewardedInterstitialAd();
  /// From `ShowRewardedInterstitialAd` until that ad has closed or failed. A reward is granted before this turns false.
  bool IsRewardedShowing() const { return _showing; }

  /// Whoever asked for the ad polls this every frame, pays the reward and resets it.
  bool RewardGranted() const { return _rewardGranted; }
  void ResetRewardGranted();

  void ReleaseAd() { _rewardedInterstitialAd.reset(); }

private:
  void OnConsentInfoUpdated(const std::optional<std::string>& error);
  void FinishConsentFlow();
  void OnMobileAdsInitialized();
  void LoadRewardedForHighIntent(const std::string& reason);
  void LoadRewardedInterstitialAd();
  void ReloadAfterShowing();

  Component& _owner;
  std::unique_ptr<IRewardedAd> _rewardedInterstitialAd;
  bool _adsInitializationStarted = false;
  bool _consentFlowFinished = false;
  bool _mobileAdsInitialized = false;
  bool _adsSdkReady = false;
  bool _initializedConsent = false;  ///< Set with `_adsSdkReady`: an early load may go ahead only once both are.
  bool _loadingRewardedAd = false;
  bool _rewardedInterstitialLoadFailed = false;  ///< The last load failed; the next early load clears it.
  bool _rewardedWarmupRequestedEarly = false;
  std::atomic<bool> _showing = false;
  std::atomic<bool> _rewardGranted = false;  ///< The service may set it from another thread.
};

}  // namespace hn
