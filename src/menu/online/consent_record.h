/*
 * Gives typed access to the consent values that a consent dialogue has stored on the device. Each
 * reader names a key and a default, and they all end in one template that asks the service and
 * checks the type of the answer. Nothing is kept between calls, so a changed consent shows at the
 * next read.
 */
#pragma once

#include <string>

#include "services/consent_service.h"

namespace hn {

/// Reads the keys of the IAB Transparency and Consent Framework. Where the platform keeps none, as on a desktop,
/// each reader gives its default.
class ConsentRecord {
public:
  // Only a reference is held, so the service must outlive this record.
  explicit ConsentRecord(const IConsentService& service) : _service(service) {}

  // The default of -1 keeps a missing value apart from a stored 0, which for the GDPR entry is an
  // answer in its own right.
  int GetCmpSdkID() const { return GetInt("IABTCF_CmpSdkID", -1); }
  int GetCmpSdkVersion() const { return GetInt("IABTCF_CmpSdkVersion", -1); }
  int GetPolicyVersion() const { return GetInt("IABTCF_PolicyVersion", -1); }
  int GetGDPRApplicability() const { return GetInt("IABTCF_gdprApplies", -1); }
  // "AA" is the framework's own code for an unknown country.
  std::string GetPublisherCC() const { return GetString("IABTCF_PublisherCC", "AA"); }
  int GetPurposeOneTreatment() const { return GetInt("IABTCF_PurposeOneTreatment", 0); }
  int GetUseNonStandardTexts() const { return GetInt("IABTCF_UseNonStandardTexts", 0); }
  std::string GetTCString() const { return GetString("IABTCF_TCString"); }
  std::string GetVendorConsents() const { return GetString("IABTCF_VendorConsents"); }
  std::string GetVendorLegitimateInterests() const { return GetString("IABTCF_VendorLegitimateInterests"); }
  // One character per purpose, the first for purpose 1: "101" grants purposes 1 and 3. The text
  // may be shorter than the purpose looked for, or empty, so check its length before indexing.
  std::string GetPurposeConsents() const { return GetString("IABTCF_PurposeConsents"); }
  std::string GetPurposeLegitimateInterests() const { return GetString("IABTCF_PurposeLegitimateInterests"); }
  std::string GetSpecialFeaturesOptIns() const { return GetString("IABTCF_SpecialFeaturesOptIns"); }
  std::string GetPublisherRestrictions(int purposeId) const {
    // The purpose is part of the key: 3 reads "IABTCF_PublisherRestrictions3".
    return GetString("IABTCF_PublisherRestrictions" + std::to_string(purposeId));
  }
  std::string GetPublisherConsent() const { return GetString("IABTCF_PublisherConsent"); }
  std::string GetPublisherLegitimateInterests() const { return GetString("IABTCF_PublisherLegitimateInterests"); }
  std::string GetPublisherCustomPurposesConsents() const { return GetString("IABTCF_PublisherCustomPurposesConsents"); }
  std::string GetPublisherCustomPurposesLegitimateInterests() const {
    return GetString("IABTCF_PublisherCustomPurposesLegitimateInterests");
  }

  // Lists four of the stored entries for reading and does not decode the consent string itself.
  // Missing numbers appear as -1 and missing texts as nothing after the colon.
  std::string GetHumanReadableTCString() const {
    return "IABTCF_CmpSdkID: " + std::to_string(GetCmpSdkID()) +
           "\nIABTCF_CmpSdkVersion: " + std::to_string(GetCmpSdkVersion()) +
           "\nIABTCF_PurposeConsents: " + GetPurposeConsents() +
           "\nIABTCF_PurposeLegitimateInterests: " + GetPurposeLegitimateInterests() + "\n";
  }

  int GetInt(const std::string& key, int fallback) const { return GetValue(key, fallback); }
  float GetFloat(const std::string& key, float fallback) const { return GetValue(key, fallback); }
  std::string GetString(const std::string& key, const std::string& fallback = "") const {
    return GetValue(key, fallback);
  }

private:
  template <typename T>
  T GetValue(const std::string& key, const T& fallback) const {
    const IConsentService::StoredValue stored = _service.ReadStoredValue(key);
    // The stored type must match exactly, as nothing is converted: a number stored as an int but
    // asked for as a float gives the default. An empty entry does the same.
    const T* value = std::get_if<T>(&stored);
    // The pointer leads into the local value, so the result is returned as a copy.
    return value ? *value : fallback;
  }

  const IConsentService& _service;
};

}  // namespace hn
