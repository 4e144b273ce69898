#pragma once

#include <string>

#include "core/start_order.h"
#include "engine/scene/component.h"
#include "menu/rules/seasons.h"

namespace hn {

class mainMenuManager;

/// The calendar: opens the warehouse of the running season, or of the one that the developer menu forces.
class SpecialWarehouseSetup : public Component {
public:
  /// "dd/MM". A season has ended on its end date.
  std::string EasterStartDate = "01/03";
  std::string EasterEndDate = "20/04";
  std::string SummerStartDate = "15/06";
  std::string SummerEndDate = "31/08";
  std::string HaloweenStartDate = "15/10";
  std::string HaloweenEndDate = "05/11";
  std::string WinterStartDate = "01/12";
  std::string WinterEndDate = "31/12";
  Handle<mainMenuManager> _mmm;

  /// The name of the season that today lies in. Empty outside the seasons, and while one is forced.
  std::string currentSeason;

  void SetupSeasons();

  void OnFirstFrame() override { SetupSeasons(); }
  int StartOrder() const override { return start_order::kSeasonCalendar; }

private:
  /// False, with an error logged, when a text is no date.
  bool ParseDates();

  DayOfYear Easter_StartDate;
  DayOfYear Easter_EndDate;
  DayOfYear Summer_StartDate;
  DayOfYear Summer_EndDate;
  DayOfYear Haloween_StartDate;
  DayOfYear Haloween_EndDate;
  DayOfYear Winter_StartDate;
  DayOfYear Winter_EndDate;
};

}  // namespace hn
