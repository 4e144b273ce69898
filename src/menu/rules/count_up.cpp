#include "menu/rules/count_up.h"

#include <limits>

namespace hn {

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
