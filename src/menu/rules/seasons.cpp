/*
 * Finds a season by its name or by a day, and reads the days that bound it. Days compare by month
 * and then day, without a year, so a window holds days only when its start comes before its end.
 */
#include "menu/rules/seasons.h"

#include <algorithm>
#include <chrono>

namespace hn {

std::optional<SeasonId> SeasonNamed(std::string_view name) {
  const auto found = std::ranges::find(kSeasonalWarehouses, name, &SeasonalWarehouse::name);
  if (found == kSeasonalWarehouses.end()) return std::nullopt;
  // The position is the id, so the array must keep the order of SeasonId.
  return static_cast<SeasonId>(found - kSeasonalWarehouses.begin());
}

std::optional<DayOfYear> ParseDayOfYear(std::string_view text) {
  const auto fits = [](char c, char pattern) { return pattern == '/' ? c == '/' : c >= '0' && c <= '9'; };
  // The pattern fixes the length as well: "05/03" is 5 March, and "5/3" is refused.
  if (!std::ranges::equal(text, std::string_view("dd/MM"), fits)) return std::nullopt;

  const auto twoDigits = [text](size_t at) { return (text[at] - '0') * 10 + (text[at + 1] - '0'); };
  const DayOfYear date{.month = twoDigits(3), .day = twoDigits(0)};
  // Without a year 29/02 passes, while 31/04 does not.
  if (!(std::chrono::month(date.month) / date.day).ok()) return std::nullopt;
  return date;
}

std::optional<SeasonId> SeasonOn(DayOfYear today, const std::array<SeasonWindow, kSeasonCount>& windows) {
  for (int season = 0; season < kSeasonCount; ++season) {
    if (windows[season].start <= today && today < windows[season].end) return static_cast<SeasonId>(season);
  }
  return std::nullopt;
}

SeasonId SeasonAfter(DayOfYear today, const std::array<SeasonWindow, kSeasonCount>& windows) {
  // A start on or before today comes round only next year.
  const auto ahead = [today](const SeasonWindow& window) { return std::pair(window.start <= today, window.start); };
  // False sorts before true, so on 1 November a start on 20/12 beats one on 01/04.
  const auto next = std::ranges::min_element(windows, {}, ahead);
  return static_cast<SeasonId>(next - windows.begin());
}

}  // namespace hn
