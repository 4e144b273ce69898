#pragma once

#include "services/ads_service.h"

namespace hn {

/// The game's own panel in place of an advertiser's. Watched to the end of its countdown, it grants the reward.
class HouseAds final : public IAdsService {
public:
  static constexpr float kSeconds = 5;

  void Start(std::function<void()> started) override;
  void LoadRewarded(const std::string& adUnitId, Loaded done) override;
};

}  // namespace hn
