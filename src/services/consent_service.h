#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>

namespace hn {

enum class PrivacyOptionsRequirement { Unknown, NotRequired, Required };

/// The player's consent to ads.
class IConsentService {
public:
  using Done = std::function<void(const std::optional<std::string>& error)>;
  using StoredValue = std::variant<std::monostate, int, float, std::string>;

  virtual ~IConsentService() = default;

  virtual void UpdateConsentInfo(bool underAgeOfConsent, Done done) = 0;
  virtual void ShowConsentFormIfRequired(Done dismissed) = 0;
  virtual bool CanRequestAds() const = 0;

  /// Whether the player must be offered a way to change the consent.
  virtual PrivacyOptionsRequirement PrivacyOptions() const = 0;
  virtual void ShowPrivacyOptionsForm(Done dismissed) = 0;

  /// Forgets the stored consent.
  virtual void Reset() = 0;

  /// What the platform keeps under an IAB TCF key; nothing where it keeps no such record.
  virtual StoredValue ReadStoredValue(const std::string& key) const = 0;
};

}  // namespace hn
