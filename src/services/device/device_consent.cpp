/*
 * Answers consent requests from one stored preference, which the privacy form changes and
 * `CanRequestAds` reads.
 */
#include "services/device/device_consent.h"

#include "engine/scene/application.h"
#include "engine/storage/preferences.h"
#include "services/service_screens.h"

namespace hn {
namespace {

constexpr const char* kOffersKey = "RewardedOffers";

void SucceedLater(IConsentService::Done done) {
  // Posted rather than called, so the answer does not arrive inside the request.
  App().Post([done] { done(std::nullopt); });
}

void SetOffers(bool on) {
  App().Get<Preferences>().SetInt(kOffersKey, on);
  App().Get<Preferences>().Save();
}

}  // namespace

void DeviceConsent::UpdateConsentInfo(bool, Done done) { SucceedLater(std::move(done)); }

void DeviceConsent::ShowConsentFormIfRequired(Done dismissed) { SucceedLater(std::move(dismissed)); }

// Offers are on until the player turns them off.
bool DeviceConsent::CanRequestAds() const { return App().Get<Preferences>().GetInt(kOffersKey, true); }

void DeviceConsent::ShowPrivacyOptionsForm(Done dismissed) {
  App().Require<IServiceScreens>().ShowPrivacyForm(CanRequestAds(), [dismissed](bool offersOn) {
    // Stored before the caller is told, so `CanRequestAds` already gives the new answer in the
    // callback.
    SetOffers(offersOn);
    dismissed(std::nullopt);
  });
}

void DeviceConsent::Reset() { SetOffers(true); }

}  // namespace hn
