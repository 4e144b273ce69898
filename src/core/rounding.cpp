/*
 * Brings doubles and 64-bit integers into `int` by clamping first, since casting a double that
 * does not fit is undefined behaviour.
 */
#include "core/rounding.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace hn {
namespace {

int WholeToInt(double whole) {
  // NaN needs its own test, because clamping passes it through unchanged. 1e12 ends as INT_MAX.
  return std::isnan(whole) ? 0 : static_cast<int>(std::clamp<double>(whole, INT_MIN, INT_MAX));
}

}  // namespace

int RoundToInt(double value) { return WholeToInt(std::nearbyint(value)); }

int FloorToInt(double value) { return WholeToInt(std::floor(value)); }

int Saturate(std::int64_t value) { return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX)); }

}  // namespace hn
