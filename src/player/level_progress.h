#pragma once

#include "player/best_table.h"

namespace hn {

inline constexpr int kLevelIdCount = 350;

/// The best that the player has done in each level, by level id. A lower result never replaces a higher one.
struct LevelProgress {
  /// The kind of challenge in each of the four challenge columns.
  static constexpr int _level_challegne_1 = 0;
  static constexpr int _level_challegne_2 = 1;
  static constexpr int _level_challegne_3 = 2;
  static constexpr int _level_challegne_4 = 3;

  BestTable<kLevelIdCount> levelsSaveDataTable;
  BestTable<kLevelIdCount> levelsLootPalletSaveDataTable;
  BestTable<kLevelIdCount> challenges_1_SaveDataTable;
  BestTable<kLevelIdCount> challenges_2_SaveDataTable;
  BestTable<kLevelIdCount> challenges_3_SaveDataTable;
  BestTable<kLevelIdCount> challenges_4_SaveDataTable;

  /// Stars, 0 to 3; a passed training level holds 2.
  int GetLevelProgress(int level) const { return levelsSaveDataTable.Get(level); }
  void ChangeLevelProgress(int level, int progress) { levelsSaveDataTable.Raise(level, progress); }

  /// 1 once the loot pallet is collected. A level outside the table has none to collect.
  int GetLevelLootPalletProgress(int level) const { return levelsLootPalletSaveDataTable.Get(level, 1); }
  void ChangeLevelLootPalletProgress(int level, int progress) { levelsLootPalletSaveDataTable.Raise(level, progress); }

  int GetChallenge_1_Progress(int level) const { return challenges_1_SaveDataTable.Get(level); }
  int GetChallenge_2_Progress(int level) const { return challenges_2_SaveDataTable.Get(level); }
  int GetChallenge_3_Progress(int level) const { return challenges_3_SaveDataTable.Get(level); }
  int GetChallenge_4_Progress(int level) const { return challenges_4_SaveDataTable.Get(level); }
  void UnlockChallenge1(int level, int progress) { challenges_1_SaveDataTable.Raise(level, progress); }
  void UnlockChallenge2(int level, int progress) { challenges_2_SaveDataTable.Raise(level, progress); }
  void UnlockChallenge3(int level, int progress) { challenges_3_SaveDataTable.Raise(level, progress); }
  void UnlockChallenge4(int level, int progress) { challenges_4_SaveDataTable.Raise(level, progress); }
};

}  // namespace hn
