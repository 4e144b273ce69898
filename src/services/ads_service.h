#pragma once

#include <functional>
#include <memory>
#include <string>

namespace hn {

/// A loaded rewarded ad, good for one showing.
class IRewardedAd {
public:
  struct Listener {
    std::function<void()> rewarded;  ///< Before `closed`, and only if the ad was watched to its end.
    std::function<void()> closed;
    std::function<void(const std::string& error)> failed;  ///< In place of `closed`, if the ad cannot open.
  };

  virtual ~IRewardedAd() = default;

  virtual std::string ResponseInfo() const = 0;
  virtual bool CanShow() const = 0;
  /// The listener may destroy the ad.
  virtual void Show(Listener listener) = 0;
};

/// Rewarded ads. An ad's reward may be announced on any thread.
class IAdsService {
public:
  /// Gets an ad, or none and the reason.
  using Loaded = std::function<void(std::unique_ptr<IRewardedAd> ad, const std::string& error)>;

  virtual ~IAdsService() = default;

  virtual void Start(std::function<void()> started) = 0;
  virtual void LoadRewarded(const std::string& adUnitId, Loaded done) = 0;
};

}  // namespace hn
