/*
 * Stands in for an ad network: loading always yields an ad at once, and showing it opens a panel
 * through IServiceScreens.
 */
#include "services/device/house_ads.h"

#include "engine/scene/application.h"
#include "services/consent_service.h"
#include "services/service_screens.h"

namespace hn {
namespace {

class HouseAd final : public IRewardedAd {
public:
  std::string ResponseInfo() const override { return "house ad"; }

  // An ad can be shown once. Consent is looked up at each call, so a change after loading still
  // counts.
  bool CanShow() const override { return !_shown && App().Require<IConsentService>().CanRequestAds(); }

  void Show(Listener listener) override {
    _shown = true;
    App().Require<IServiceScreens>().ShowHouseAd(HouseAds::kSeconds, [listener](bool watched) {
      // The reward comes before the closing, and closing is reported either way.
      if (watched) listener.rewarded();
      listener.closed();
    });
  }

private:
  bool _shown = false;
};

}  // namespace

void HouseAds::Start(std::function<void()> started) { App().Post(std::move(started)); }

void HouseAds::LoadRewarded(const std::string&, Loaded done) {
  // Handed to Post instead of being called from within the load.
  App().Post([done] { done(std::make_unique<HouseAd>(), ""); });
}

}  // namespace hn
