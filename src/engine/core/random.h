#pragma once

#include <cstdint>
#include <iterator>

namespace hn {

/// A SplitMix64 generator: the same seed gives the same draws on every platform.
class Random {
public:
  explicit Random(std::uint64_t seed) : _state(seed) {}

  /// Includes `low`, excludes `high`, and gives `low` when the range is empty.
  int Range(int low, int high) {
    if (high <= low) return low;
    return static_cast<int>(low + static_cast<std::int64_t>(Next() % (std::int64_t{high} - low)));
  }

  float Range(float low, float high) {
    const float value = low + (high - low) * Value();
    return value >= low && value < high ? value : low;
  }

  /// In [0, 1).
  float Value() { return static_cast<float>(Next() >> 40) / (1 << 24); }

  /// One element of a list that is not empty.
  template <class List>
  decltype(auto) Pick(List& list) {
    return list[Range(0, static_cast<int>(std::size(list)))];
  }

private:
  std::uint64_t Next() {
    std::uint64_t z = _state += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return z ^ z >> 31;
  }

  std::uint64_t _state;
};

}  // namespace hn
