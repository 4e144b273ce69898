#pragma once

#include <functional>

#include "engine/core/random.h"

namespace hn {

/// Draws a whole number from `from` up to, but not including, `to`; `from` if there is none.
using RandomRange = std::function<int(int from, int to)>;

inline RandomRange RangeOf(Random& random) {
  return [&random](int from, int to) { return random.Range(from, to); };
}

}  // namespace hn
