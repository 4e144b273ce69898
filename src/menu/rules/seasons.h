#pragma once

#include <array>
#include <compare>
#include <optional>
#include <string_view>

#include "player/level_ids.h"

namespace hn {

/// The menu's season ids, which index its lists of seasonal art.
enum SeasonId { kEaster, kSummer, kHaloween, kWinter, kSeasonCount };

struct SeasonalWarehouse {
  std::string_view name;
  std::string_view titleKey;
  std::string_view scene;

  /// Level n, from 1, has the id base + n.
  constexpr int GetSpecialBase() const { return GetSpecialBaseOffset(SeasonOfScene(scene)); }
};

inline constexpr std::array<SeasonalWarehouse, kSeasonCount> kSeasonalWarehouses{{
    {"Easter", "WarehouseEasterName", "easter"},
    {"Summer", "WarehouseSummerName", "summer"},
    {"Haloween", "SpookyFarm", "haloween"},
    {"Winter", "SantasWorkshopLabel", "winter"},
}};

std::optional<SeasonId> SeasonNamed(std::string_view name);

/// A day that comes round every year.
struct DayOfYear {
  int month = 1;
  int day = 1;

  auto operator<=>(const DayOfYear&) const = default;
};

/// Reads "dd/MM".
std::optional<DayOfYear> ParseDayOfYear(std::string_view text);

/// From the start of its first day to the start of `end`.
struct SeasonWindow {
  DayOfYear start;
  DayOfYear end;
};

/// The first season whose window holds `today`.
std::optional<SeasonId> SeasonOn(DayOfYear today, const std::array<SeasonWindow, kSeasonCount>& windows);

/// The season whose window starts next after `today`, round the turn of the year.
SeasonId SeasonAfter(DayOfYear today, const std::array<SeasonWindow, kSeasonCount>& windows);

/// The Easter and Summer warehouses stay shut in their windows; only a forced season opens them.
constexpr bool OpensByCalendar(SeasonId season) { return season == kHaloween || season == kWinter; }

}  // namespace hn
