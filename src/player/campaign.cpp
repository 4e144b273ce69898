#include "player/campaign.h"

#include <algorithm>

namespace hn {
namespace {

struct IdRange {
  int first = 0;
  int count = 0;
};

struct Warehouse {
  IdRange levels;
  IdRange extraLevels;
};

constexpr std::array<Warehouse, kWarehouseCount> kWarehouses{{
    {{1, 8}, {251, 6}},
    {{9, 10}, {257, 4}},
    {{19, 8}, {261, 6}},
    {{27, 10}, {}},
    {{37, 6}, {267, 4}},
    {{201, 10}, {}},
    {{211, 10}, {}},
    {{221, 10}, {}},
    {{231, 10}, {}},
    {{241, 10}, {}},
}};

constexpr auto kCampaign = [] {
  std::array<LevelRef, CAMPAIGN_LEVELS_MAX> levels;
  auto next = levels.begin();
  for (int scene = 1; const Warehouse& warehouse : kWarehouses) {
    int position = 0;
    for (IdRange range : {warehouse.levels, warehouse.extraLevels}) {
      for (int i = 0; i < range.count; ++i) *next++ = {scene, ++position, range.first + i};
    }
    ++scene;
  }
  return levels;
}();
static_assert(kCampaign.back().SceneId == kWarehouseCount, "CAMPAIGN_LEVELS_MAX must count every level");

}  // namespace

std::span<const LevelRef> Campaign() { return kCampaign; }

std::span<const LevelRef> WarehouseLevels(int warehouse) {
  const auto levels = std::ranges::equal_range(kCampaign, warehouse, {}, &LevelRef::SceneId);
  return {levels.begin(), levels.end()};
}

std::optional<int> CampaignIndex(int levelId) {
  const auto level = std::ranges::find(kCampaign, levelId, &LevelRef::LevelId);
  if (level == kCampaign.end()) return std::nullopt;
  return static_cast<int>(level - kCampaign.begin());
}

int GetLinearIndex(int levelId) { return CampaignIndex(levelId).value_or(0) + 1; }

std::optional<int> LootLevelNumber(int levelId) {
  if (!CampaignIndex(levelId)) return std::nullopt;
  return static_cast<int>(std::ranges::count_if(kCampaign, [&](LevelRef level) { return level.LevelId <= levelId; }));
}

}  // namespace hn
