#pragma once

#include <algorithm>
#include <array>

namespace hn {

/// A saved table whose entries only ever rise. An index outside it changes nothing.
template <int Size>
struct BestTable {
  std::array<int, Size> values{};

  static constexpr bool Has(int index) { return index >= 0 && index < Size; }

  int Get(int index, int outside = 0) const { return Has(index) ? values[index] : outside; }

  void Raise(int index, int value) {
    if (Has(index)) values[index] = std::max(values[index], value);
  }
};

}  // namespace hn
