#pragma once

#include <functional>
#include <string>

#include "hud/level/active_level.h"

namespace hn {

/// Shows a rewarded ad for one offer at a time, and pays that offer if the ad grants its reward.
class RewardedOffers {
public:
  explicit RewardedOffers(const ActiveLevel& level) : _level(level) {}

  /// False when no ad is ready or one is already running.
  bool TryStartRewardedAd(const std::string& placement, const std::string& rewardType, int value,
                          std::function<void()> grant);
  bool IsPending() const { return _grant != nullptr; }

  /// The ad service answers from another thread, so its flags are polled.
  void Update();

private:
  void TrackRewardedGranted() const;
  void ClearPendingRewarded();

  const ActiveLevel& _level;
  std::string _pendingRewardedPlacement;
  std::string _pendingRewardedType;
  int _pendingRewardedValue = 0;
  std::function<void()> _grant;
};

}  // namespace hn
