#include "player/campaign.h"

#include <algorithm>

namespace hn {
namespace {

struct IdRange {
  int first = 0;
  int count = 0;
};

constexpr std::array<int, kWarehouseCount> _warehouseFirstLevelId{1, 9, 19, 27, 37, 201, 211, 221, 231, 241};
constexpr std::array<int, kWarehouseCount> _levelsPerWarehouse{8, 10, 8, 10, 6, 10, 10, 10, 10, 10};
/// Levels that follow a warehouse's own run of ids.
constexpr std::array<IdRange, kWarehouseCount> _warehouseExtraRanges{{{251, 6}, {257, 4}, {261, 6}, {}, {267, 4}}};

constexpr auto _linear = [] {
  std::array<LevelRef, CAMPAIGN_LEVELS_MAX> levels;
  auto next = levels.begin();
  for (int warehouse = 0; warehouse < kWarehouseCount; ++warehouse) {
    const IdRange own{_warehouseFirstLevelId[warehouse], _levelsPerWarehouse[warehouse]};
    int position = 0;
    for (IdRange range : {own, _warehouseExtraRanges[warehouse]}) {
      for (int i = 0; i < range.count; ++i) *next++ = {warehouse + 1, ++position, range.first + i};
    }
  }
  return levels;
}();
static_assert(_linear.back().SceneId == kWarehouseCount, "CAMPAIGN_LEVELS_MAX must count every level");

}  // namespace

std::span<const LevelRef> Campaign() { return _linear; }

std::span<const LevelRef> WarehouseLevels(int warehouse) {
  const auto levels = std::ranges::equal_range(_linear, warehouse, {}, &LevelRef::SceneId);
  return {levels.begin(), levels.end()};
}

std::optional<int> CampaignIndex(int levelId) {
  const auto level = std::ranges::find(_linear, levelId, &LevelRef::LevelId);
  if (level == _linear.end()) return std::nullopt;
  return static_cast<int>(level - _linear.begin());
}

int GetLinearIndex(int levelId) { return CampaignIndex(levelId).value_or(0) + 1; }

std::optional<int> LootLevelNumber(int levelId) {
  if (!CampaignIndex(levelId)) return std::nullopt;
  return static_cast<int>(std::ranges::count_if(_linear, [&](LevelRef level) { return level.LevelId <= levelId; }));
}

}  // namespace hn
