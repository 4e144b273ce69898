/*
 * Forwards to the device's Culture for all texts but the clock's, which is the same in every
 * culture.
 */
#include "core/texts.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/culture.h"
#include "core/rounding.h"

namespace hn {

std::string NumberText(double value) { return Culture::Device().Number(value); }

std::string DecimalText(double value, int decimals) { return Culture::Device().Decimal(value, decimals); }

std::string ClockText(double seconds) {
  // Rounding down shows only seconds that have fully passed: 125.9 gives "02:05". Minutes are not
  // split into hours, so 3725 gives "62:05".
  const int whole = std::max(0, FloorToInt(seconds));
  return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

std::string DateText(std::chrono::local_days day) { return Culture::Device().Date(day); }

std::string DateTimeText(std::chrono::local_seconds time) { return Culture::Device().DateTime(time); }

std::optional<std::chrono::local_seconds> ParseDateTime(std::string_view text) {
  return Culture::Device().ParseDateTime(text);
}

}  // namespace hn
