/*
 * Reads the career's levels from a text file and answers questions about their order.
 * `ReadCampaign` checks the text strictly and throws at the first mistake, so the list it returns
 * has every warehouse in order and no level twice. `Linear` keeps that list after the first use,
 * and the lookups at the end search it.
 */
#include "player/campaign.h"

#include <fmt/format.h>
#include <algorithm>
#include <set>

#include "engine/core/assets.h"
#include "engine/core/content_error.h"
#include "engine/core/text.h"
#include "engine/render/data_lines.h"
#include "player/level_progress.h"

namespace hn {
namespace {

constexpr std::string_view kFile = "levels/campaign.txt";

// The menu counts the stars of these ids towards the warehouses' doors; the ids between belong to the other modes.
constexpr int kLastEarlyCareerId = 42;
constexpr int kFirstLateCareerId = 201;

bool IsCareerId(int id) {
  return (id >= 1 && id <= kLastEarlyCareerId) || (id >= kFirstLateCareerId && id < kLevelIdCount);
}

int ReadId(const DataLine& line, std::string_view word) {
  const std::optional<int> id = ParseInt(word);
  // `Fail` throws, so `id` has a value in the lines after it.
  if (!id) line.Fail(fmt::format("'{}' is not a level id", word));
  if (!IsCareerId(*id)) {
    line.Fail(fmt::format("{} is not a career id: they run from 1 to {} and from {} to {}", *id, kLastEarlyCareerId,
                          kFirstLateCareerId, kLevelIdCount - 1));
  }
  return *id;
}

/// "12" or "12-18".
std::pair<int, int> ReadIds(const DataLine& line, const std::string& word) {
  // A single "12" gives one piece, which is both front and back, so the range is 12 to 12.
  const std::vector<std::string_view> ends = Split(word, '-');
  if (ends.size() > 2) line.Fail(fmt::format("'{}' is not a level id or a range of them", word));
  const int first = ReadId(line, ends.front());
  const int last = ReadId(line, ends.back());
  if (last < first) line.Fail(fmt::format("the range '{}' runs backwards", word));
  return {first, last};
}

const std::vector<LevelRef>& Linear() {
  // Built on the first call and kept; if reading throws, the next call tries again.
  static const std::vector<LevelRef> levels = ReadCampaign(assets::Read(kFile), kFile);
  return levels;
}

}  // namespace

std::vector<LevelRef> ReadCampaign(std::string_view text, std::string_view file) {
  std::vector<LevelRef> levels;
  std::set<int> seen;
  const std::vector<DataLine> lines = ReadDataLines(text, file);
  for (const DataLine& line : lines) {
    // Each line adds at least one level or fails, so the last level tells the previous line's
    // warehouse.
    const int warehouse = levels.empty() ? 1 : levels.back().SceneId + 1;
    if (ParseInt(line.words[0]) != warehouse) line.Fail(fmt::format("warehouse {} comes next", warehouse));
    if (warehouse > kWarehouseCount) line.Fail(fmt::format("there are {} warehouses", kWarehouseCount));
    if (line.words.size() < 2) line.Fail("a warehouse needs a level");
    int position = 0;
    for (size_t word = 1; word < line.words.size(); ++word) {
      const auto [first, last] = ReadIds(line, line.words[word]);
      for (int id = first; id <= last; ++id) {
        if (!seen.insert(id).second) line.Fail(fmt::format("level {} is already in the career", id));
        levels.push_back({warehouse, ++position, id});
      }
    }
  }
  const auto count = std::ssize(levels);
  const int end = lines.empty() ? 1 : lines.back().number;
  if (levels.empty() || levels.back().SceneId != kWarehouseCount) {
    throw ContentError(file, end, fmt::format("the career needs all {} warehouses", kWarehouseCount));
  }
  // Both fewer and more levels than the save holds are refused.
  if (count != CAMPAIGN_LEVELS_MAX) {
    throw ContentError(file, end,
                       fmt::format("the career has {} levels; the save holds {}", count, CAMPAIGN_LEVELS_MAX));
  }
  return levels;
}

std::span<const LevelRef> Campaign() { return Linear(); }

std::span<const LevelRef> WarehouseLevels(int warehouse) {
  // The binary search needs the levels sorted by `SceneId`, which `ReadCampaign` ensures by taking
  // the warehouses in rising order.
  const auto levels = std::ranges::equal_range(Linear(), warehouse, {}, &LevelRef::SceneId);
  return {levels.begin(), levels.end()};
}

std::optional<int> CampaignIndex(int levelId) {
  const std::vector<LevelRef>& linear = Linear();
  const auto level = std::ranges::find(linear, levelId, &LevelRef::LevelId);
  if (level == linear.end()) return std::nullopt;
  return static_cast<int>(level - linear.begin());
}

int GetLinearIndex(int levelId) { return CampaignIndex(levelId).value_or(0) + 1; }

std::optional<int> LootLevelNumber(int levelId) {
  if (!CampaignIndex(levelId)) return std::nullopt;
  // Counts by id, not by play order: if the career ran 1, 2, 251, 3, level 3 would be number 3 and
  // level 251 number 4.
  return static_cast<int>(std::ranges::count_if(Linear(), [&](LevelRef level) { return level.LevelId <= levelId; }));
}

}  // namespace hn
