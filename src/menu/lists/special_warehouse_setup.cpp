#include "menu/lists/special_warehouse_setup.h"

#include "menu/main_menu_manager.h"
#include "player/player_data_manager.h"
#include "services/local_time.h"

namespace hn {

std::optional<std::array<SeasonWindow, kSeasonCount>> SpecialWarehouseSetup::ParseWindows() const {
  const std::array<std::array<std::string_view, 2>, kSeasonCount> texts{{{EasterStartDate, EasterEndDate},
                                                                         {SummerStartDate, SummerEndDate},
                                                                         {HaloweenStartDate, HaloweenEndDate},
                                                                         {WinterStartDate, WinterEndDate}}};
  std::array<SeasonWindow, kSeasonCount> windows;
  for (int season = 0; season < kSeasonCount; ++season) {
    const auto [startText, endText] = texts[season];
    const auto start = ParseDayOfYear(startText);
    const auto end = ParseDayOfYear(endText);
    if (!start || !end) {
      log::Error("The dates of {} are not dd/MM: '{}' to '{}'", kSeasonalWarehouses[season].name, startText, endText);
      return std::nullopt;
    }
    windows[season] = {*start, *end};
  }
  return windows;
}

void SpecialWarehouseSetup::SetupSeasons() {
  using namespace std::chrono;
  currentSeason.clear();
  const auto windows = ParseWindows();
  if (!windows) return;

  const year_month_day today(floor<days>(LocalNow()));
  const auto open = [&](SeasonId season) {
    const DayOfYear end = (*windows)[season].end;
    _mmm->season.SetSeasonalWarehouse(season, local_days(today.year() / end.month / end.day));
  };

  if (const std::string& forced = Player().run._forceSeason; !forced.empty()) {
    if (const auto season = SeasonNamed(forced)) open(*season);
    return;
  }

  const DayOfYear day{static_cast<int>(unsigned{today.month()}), static_cast<int>(unsigned{today.day()})};
  const auto season = SeasonOn(day, *windows);
  if (!season) return;
  currentSeason = kSeasonalWarehouses[*season].name;
  if (OpensByCalendar(*season)) open(*season);
}

}  // namespace hn
