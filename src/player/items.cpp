/*
 * Answers questions about items from fixed tables: the id range of a kind, the rarity of an item
 * and the names for display. Rarity goes by local number, so an id must first be turned into one
 * with `ItemRange::Local`.
 */
#include "player/items.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace hn {
namespace {

using Numbers = std::initializer_list<int>;

Rarity LookUp(int local, Numbers rare, Numbers epic, Numbers unique, Numbers special = {}) {
  const auto holds = [local](Numbers numbers) { return std::ranges::find(numbers, local) != numbers.end(); };
  // The first list that holds the number decides. A number in no list is common, even one outside
  // the kind's range.
  if (holds(rare)) return Rarity::Rare;
  if (holds(epic)) return Rarity::Epic;
  if (holds(unique)) return Rarity::Unique;
  return holds(special) ? Rarity::Special : Rarity::Common;
}

}  // namespace

ItemRange ItemsOf(RewardType type) {
  // In the order of `RewardType`, which is not the order of the ids: operators come before paints
  // here, although their ids are higher. Cash has a count of 0, so `HasLocal` is false for every
  // number.
  constexpr std::array kRanges{kForklifts, kOperators, kPaints, kDecals, ItemRange{0, 0}};
  return kRanges.at(static_cast<int>(type));
}

Rarity GetForkliftRarity(int local) { return LookUp(local, {1, 5}, {2, 6}, {3, 4, 7}); }

Rarity GetOperatorRarity(int local) {
  // The only call with a special list; operator 30 is the one special item.
  return LookUp(local, {6, 7, 8, 9, 12, 15, 16, 33, 34, 36, 37, 38, 40},
                {10, 13, 14, 17, 20, 21, 22, 23, 24, 31, 35, 39, 41}, {19, 25, 26, 28, 29, 42, 43}, {30});
}

Rarity GetPaintRarity(int local) {
  return LookUp(local, {6, 7, 13, 14, 15, 16, 17}, {8, 20, 21, 22, 23, 24}, {9, 10, 11, 12, 18, 19});
}

Rarity GetDecalRarity(int local) {
  return LookUp(local, {8, 9, 10, 11, 12, 13, 16, 17, 23, 24, 25, 33, 34, 35, 36, 37, 43, 45, 48, 50, 51, 52},
                {14, 15, 18, 19, 21, 22, 38, 39, 40, 41, 42, 44, 46, 47, 49}, {20, 26, 27, 28, 29, 30, 32});
}

Rarity GetRarity(RewardType type, int local) {
  switch (type) {
    case RewardType::Forklift: return GetForkliftRarity(local);
    case RewardType::Operator: return GetOperatorRarity(local);
    case RewardType::Paint: return GetPaintRarity(local);
    case RewardType::Decal: return GetDecalRarity(local);
    case RewardType::Cash: break;
  }
  return Rarity::Common;
}

const char* ToString(Rarity rarity) {
  // The names must follow the order of the enum. The literals outlive the temporary array, so the
  // returned pointer stays valid.
  return std::array{"Common", "Rare", "Epic", "Unique", "Special"}.at(static_cast<int>(rarity));
}

const char* ToString(RewardType type) {
  return std::array{"Forklift", "Operator", "Paint", "Decal", "Cash"}.at(static_cast<int>(type));
}

}  // namespace hn
