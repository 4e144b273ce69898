/*
 * Decides which seasonal warehouse is opened, if any, and hands it with its end date to the season
 * menu. A season forced by name wins and bypasses the calendar. Otherwise the eight date texts are
 * parsed into windows and today is looked up in them. A second developer flag can open a warehouse
 * that the calendar keeps shut.
 */
#include "menu/lists/special_warehouse_setup.h"

#include <chrono>

#include "menu/main_menu_manager.h"
#include "player/player_data_manager.h"
#include "services/local_time.h"

namespace hn {

namespace {

// On a bad text the date keeps the value it had, which the forced season relies on for its
// fallback.
bool Parse(const std::string& text, DayOfYear& date) {
  const std::optional<DayOfYear> parsed = ParseDayOfYear(text);
  if (!parsed) log::Error("The season date '{}' is not dd/MM", text);
  date = parsed.value_or(date);
  return parsed.has_value();
}

}  // namespace

bool SpecialWarehouseSetup::ParseDates() {
  // Stops at the first text that fails, so one error is logged per call and the dates after it are
  // not parsed.
  return Parse(EasterStartDate, Easter_StartDate) && Parse(EasterEndDate, Easter_EndDate) &&
         Parse(SummerStartDate, Summer_StartDate) && Parse(SummerEndDate, Summer_EndDate) &&
         Parse(HaloweenStartDate, Haloween_StartDate) && Parse(HaloweenEndDate, Haloween_EndDate) &&
         Parse(WinterStartDate, Winter_StartDate) && Parse(WinterEndDate, Winter_EndDate);
}

void SpecialWarehouseSetup::SetupSeasons() {
  using namespace std::chrono;
  // Cleared before any of the early returns, so a later call cannot leave an old name standing.
  currentSeason.clear();
  const year_month_day today(floor<days>(LocalNow()));
  const auto open = [&](SeasonId season, DayOfYear end) {
    // The texts carry no year, so "31/08" becomes 31 August of today's year.
    _mmm->season.SetSeasonalWarehouse(season, local_days(today.year() / end.month / end.day));
  };

  // A forced season needs no calendar, only its own end date.
  if (const std::string& forced = Player().run._forceSeason; !forced.empty()) {
    if (const auto season = SeasonNamed(forced)) {
      const std::array<const std::string*, kSeasonCount> ends{&EasterEndDate, &SummerEndDate, &HaloweenEndDate,
                                                              &WinterEndDate};
      // Today stands in when the end date's text cannot be parsed, so the forced warehouse opens
      // all the same.
      DayOfYear end{static_cast<int>(unsigned{today.month()}), static_cast<int>(unsigned{today.day()})};
      Parse(*ends[*season], end);
      open(*season, end);
    }
    // Leaves even when the forced name is unknown, and then no warehouse is opened.
    return;
  }

  if (!ParseDates()) return;
  // Indexed by SeasonId, as are the end dates above, so the order of the rows must follow that
  // enumeration.
  const std::array<SeasonWindow, kSeasonCount> windows{{{Easter_StartDate, Easter_EndDate},
                                                        {Summer_StartDate, Summer_EndDate},
                                                        {Haloween_StartDate, Haloween_EndDate},
                                                        {Winter_StartDate, Winter_EndDate}}};
  const DayOfYear day{static_cast<int>(unsigned{today.month()}), static_cast<int>(unsigned{today.day()})};
  const auto season = SeasonOn(day, windows);
  if (season) currentSeason = kSeasonalWarehouses[*season].name;
  // Lying in a window is not enough: currentSeason is already named above, but the warehouse stays
  // shut unless its season opens by calendar or the developer flag is set.
  if (season && OpensByCalendar(*season)) {
    open(*season, windows[*season].end);
  } else if (Player().run._forceUnlockSpecialWarehouse) {
    // Opens the warehouse of the window we are in, or else of the season that comes next.
    const SeasonId shown = season.value_or(SeasonAfter(day, windows));
    open(shown, windows[shown].end);
  }
}

}  // namespace hn
