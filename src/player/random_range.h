#pragma once

#include <functional>

namespace hn {

/// Draws a whole number from `from` up to, but not including, `to`; `from` if there is none.
using RandomRange = std::function<int(int from, int to)>;

}  // namespace hn
