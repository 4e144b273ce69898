#include "menu/rules/count_up.h"

#include <limits>

#include "core/texts.h"

namespace hn {

std::string CountUpText(int from, int to, int step) {
  // A double holds every int exactly; a float would drop digits above 2^24.
  return NumberText(static_cast<double>(CountUpValue(from, to, step)));
}

int DigitsOf(std::string_view text) {
  std::int64_t number = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') continue;
    number = number * 10 + (c - '0');
    if (number > std::numeric_limits<int>::max()) return 0;
  }
  return static_cast<int>(number);
}

}  // namespace hn
