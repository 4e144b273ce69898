#pragma once

#include <gtest/gtest.h>

#include "player/random_range.h"

namespace hn {

/// Gives these draws in turn; each must lie in the range that is asked for.
inline RandomRange Forced(std::vector<int> rolls) {
  return [rolls, next = std::size_t{0}](int from, int to) mutable {
    const int roll = rolls.at(next++);
    EXPECT_TRUE(roll >= from && roll < to) << roll << " is not in " << from << ".." << to;
    return roll;
  };
}

}  // namespace hn
