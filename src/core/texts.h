#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

// Numbers, dates and times as texts, in the device's culture (see culture.h), and back.
namespace hn {

/// With thousands separators and no decimals: "1,234,568".
std::string NumberText(double value);

/// With exactly `decimals` decimals: "12.5".
std::string DecimalText(double value, int decimals = 1);

/// Whole minutes and seconds, at least two digits each: "02:05". A negative time reads "00:00".
std::string ClockText(double seconds);

std::string DateText(std::chrono::local_days day);
std::string DateTimeText(std::chrono::local_seconds time);
std::optional<std::chrono::local_seconds> ParseDateTime(std::string_view text);

/// "True" or "False", as log lines have it.
constexpr const char* BoolText(bool value) { return value ? "True" : "False"; }

/// "yes" or "no", as analytics parameters have it.
constexpr const char* YesNo(bool value) { return value ? "yes" : "no"; }

}  // namespace hn
