#pragma once

#include <cstdint>

namespace hn {

/// The nearest whole number, ties to the even one (2.5 gives 2). Saturates at the ends of `int`; NaN gives 0.
int RoundToInt(double value);

/// The whole number at or below `value`. Saturates at the ends of `int`; NaN gives 0.
int FloorToInt(double value);

/// `value`, or the end of `int` that it lies beyond.
int Saturate(std::int64_t value);

/// `a + b`, stopping at the ends of `int`.
inline int SaturatingAdd(int a, int b) { return Saturate(std::int64_t{a} + b); }

}  // namespace hn
