#pragma once

#include "services/consent_service.h"

namespace hn {

/// Nothing leaves the device, so no form is needed at launch. The privacy form turns the offers on and off.
class DeviceConsent final : public IConsentService {
public:
  void UpdateConsentInfo(bool underAgeOfConsent, Done done) override;
  void ShowConsentFormIfRequired(Done dismissed) override;
  bool CanRequestAds() const override;

  PrivacyOptionsRequirement PrivacyOptions() const override { return PrivacyOptionsRequirement::Required; }
  void ShowPrivacyOptionsForm(Done dismissed) override;

  void Reset() override;
  StoredValue ReadStoredValue(const std::string&) const override { return {}; }
};

}  // namespace hn
