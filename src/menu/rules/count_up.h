#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace hn {

inline constexpr int kCountUpSteps = 30;

/// The amount on show at `step` (1 to 30) of a count. The product needs 64 bits from about 72 million on.
constexpr int CountUpValue(int from, int to, int step) {
  return static_cast<int>(from + step * (std::int64_t{to} - from) / kCountUpSteps);
}

/// The label's text at `step`: every digit of the amount, with thousands separators.
std::string CountUpText(int from, int to, int step);

/// The number that a label's digits spell, whatever separates them. 0 when it has none, or too many.
int DigitsOf(std::string_view text);

}  // namespace hn
