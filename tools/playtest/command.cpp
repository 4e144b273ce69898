/*
 * Reads an option's value as a number: an option not given yields the fallback, and one that
 * cannot be parsed throws.
 */
#include "playtest/command.h"

#include <stdexcept>

#include "engine/core/text.h"

namespace hn {

float CommandArguments::Number(const std::string& option, float fallback) const {
  const auto given = options.find(option);
  if (given == options.end()) return fallback;
  if (const auto number = ParseFloat(given->second)) return *number;
  throw std::invalid_argument(option + " takes a number");
}

}  // namespace hn
