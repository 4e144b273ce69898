#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace hn {

/// How one language and region write numbers, dates and times.
class Culture {
public:
  /// The run's culture: the device's, unless its options name another.
  static const Culture& Device();

  /// `name` is a locale such as "de_DE". The POSIX locale, which has no thousands separator, counts as "en_US".
  explicit Culture(const std::string& name);
  ~Culture();

  /// The language as an ISO 639 code, "zh" only for Simplified Chinese ("zh-Hant" otherwise), and its English name.
  std::string LanguageCode() const;
  std::string LanguageName() const;

  /// With thousands separators and no decimals: "1,234,568". Halves round away from zero.
  std::string Number(double value) const;
  /// With exactly `decimals` decimals and no separators: "1234.5".
  std::string Decimal(double value, int decimals) const;

  /// "12/26/2026".
  std::string Date(std::chrono::local_days day) const;
  /// "12/26/2026, 3:46:40 PM".
  std::string DateTime(std::chrono::local_seconds time) const;
  /// Reads what `DateTime` wrote in this culture.
  std::optional<std::chrono::local_seconds> ParseDateTime(std::string_view text) const;

private:
  struct Formats;
  std::unique_ptr<Formats> _formats;
};

}  // namespace hn
