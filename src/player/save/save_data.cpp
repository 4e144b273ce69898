/*
 * Writes a table of numbers as comma-separated text and reads such text into a table whose size
 * the caller sets.
 */
#include "player/save/save_data.h"

#include <fmt/format.h>

#include "engine/core/text.h"

namespace hn {

std::string CreateStringFromTable(std::span<const int> table) { return fmt::format("{}", fmt::join(table, ",")); }

void CreateTableFromString(const SaveData::Text& text, std::span<int> table) {
  std::string_view rest = text ? std::string_view(*text) : std::string_view();
  for (int& value : table) {
    const std::size_t comma = rest.find(',');
    std::string_view number = Trim(rest.substr(0, comma));
    // A leading plus is dropped, but "+-5" stays whole so that it does not turn into -5.
    if (number.starts_with('+') && !number.starts_with("+-")) number.remove_prefix(1);
    value = ParseInt(number).value_or(0);
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
  }
}

}  // namespace hn
