#include "menu/lists/special_warehouse_setup.h"

#include <chrono>

#include "menu/main_menu_manager.h"
#include "player/player_data_manager.h"
#include "services/local_time.h"

namespace hn {

namespace {

bool Parse(const std::string& text, DayOfYear& date) {
  const std::optional<DayOfYear> parsed = ParseDayOfYear(text);
  if (!parsed) log::Error("The season date '{}' is not dd/MM", text);
  date = parsed.value_or(date);
  return parsed.has_value();
}

}  // namespace

bool SpecialWarehouseSetup::ParseDates() {
  return Parse(EasterStartDate, Easter_StartDate) && Parse(EasterEndDate, Easter_EndDate) &&
         Parse(SummerStartDate, Summer_StartDate) && Parse(SummerEndDate, Summer_EndDate) &&
         Parse(HaloweenStartDate, Haloween_StartDate) && Parse(HaloweenEndDate, Haloween_EndDate) &&
         Parse(WinterStartDate, Winter_StartDate) && Parse(WinterEndDate, Winter_EndDate);
}

void SpecialWarehouseSetup::SetupSeasons() {
  using namespace std::chrono;
  currentSeason.clear();
  if (!ParseDates()) return;
  const std::array<SeasonWindow, kSeasonCount> windows{{{Easter_StartDate, Easter_EndDate},
                                                        {Summer_StartDate, Summer_EndDate},
                                                        {Haloween_StartDate, Haloween_EndDate},
                                                        {Winter_StartDate, Winter_EndDate}}};

  const year_month_day today(floor<days>(LocalNow()));
  const auto open = [&](SeasonId season) {
    const DayOfYear end = windows[season].end;
    _mmm->season.SetSeasonalWarehouse(season, local_days(today.year() / end.month / end.day));
  };

  if (const std::string& forced = Player().run._forceSeason; !forced.empty()) {
    if (const auto season = SeasonNamed(forced)) open(*season);
    return;
  }

  const DayOfYear day{static_cast<int>(unsigned{today.month()}), static_cast<int>(unsigned{today.day()})};
  const auto season = SeasonOn(day, windows);
  if (!season) return;
  currentSeason = kSeasonalWarehouses[*season].name;
  if (OpensByCalendar(*season)) open(*season);
}

}  // namespace hn
