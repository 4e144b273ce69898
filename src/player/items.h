#pragma once

namespace hn {

enum class Rarity { Common, Rare, Epic, Unique, Special };
inline constexpr int kRarityCount = 5;

enum class RewardType { Forklift, Operator, Paint, Decal, Cash };

/// The ids that one kind of item takes in the unlock table. An item's local number is its id less `base`.
struct ItemRange {
  int base;
  int count;

  constexpr int Id(int local) const { return base + local; }
  constexpr int Local(int id) const { return id - base; }
  constexpr bool HasLocal(int local) const { return local >= 0 && local < count; }
};

inline constexpr ItemRange kForklifts{0, 10};
inline constexpr ItemRange kPaints{10, 25};
inline constexpr ItemRange kOperators{50, 50};
inline constexpr ItemRange kDecals{100, 52};
inline constexpr ItemRange kPosters{152, 42};

/// Unlock values. Above `kItemBought`, the excess is a forklift's or an operator's upgrade tier.
inline constexpr int kItemLocked = 0;
inline constexpr int kItemUnlocked = 1;  ///< On sale; of a poster, found.
inline constexpr int kItemBought = 2;

/// The upgrade tier that an unlock value stands for; 0 for an item that is not bought.
constexpr int SaveLevelToTier(int unlockValue) { return unlockValue > kItemBought ? unlockValue - kItemBought : 0; }

/// The ids of a kind of item; none for cash.
ItemRange ItemsOf(RewardType type);

/// Rarities, by local number.
Rarity GetForkliftRarity(int local);
Rarity GetOperatorRarity(int local);
Rarity GetPaintRarity(int local);
Rarity GetDecalRarity(int local);
Rarity GetRarity(RewardType type, int local);

const char* ToString(Rarity rarity);
const char* ToString(RewardType type);

}  // namespace hn
