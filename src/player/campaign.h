#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace hn {

inline constexpr int kWarehouseCount = 10;
inline constexpr int CAMPAIGN_LEVELS_MAX = 112;

/// Stars that open each warehouse, from the first (index 0) to the tenth.
inline constexpr std::array<int, kWarehouseCount> _starsToUnlockWarehouse{0, 8, 15, 35, 70, 90, 120, 135, 155, 180};

/// One career level.
struct LevelRef {
  int SceneId = 0;           ///< Its warehouse, 1 to 10.
  int ResourcesLevelId = 0;  ///< Its position in the warehouse, from 1.
  int LevelId = 0;

  bool operator==(const LevelRef&) const = default;
};

/// The career of a campaign file: a warehouse a line, then its level ids or ranges of them ("9-18"). Throws
/// `ContentError` naming the line of a mistake.
std::vector<LevelRef> ReadCampaign(std::string_view text, std::string_view file);

/// All career levels in the order in which they are played, as assets/levels/campaign.txt gives them.
std::span<const LevelRef> Campaign();

/// The levels of warehouse 1 to 10 in play order; none for any other number.
std::span<const LevelRef> WarehouseLevels(int warehouse);

/// The level's index in `Campaign()`, if it is a career level.
std::optional<int> CampaignIndex(int levelId);

/// The level's position in `Campaign()` counted from 1; 1 for a level outside the career.
int GetLinearIndex(int levelId);

/// The career level's number on the scale that sizes loot cash, from 1. On this scale the levels that were added to
/// the early warehouses later on (ids from 251) come last.
std::optional<int> LootLevelNumber(int levelId);

}  // namespace hn
