/*
 * Fills the player data within a short run made for the purpose: PrepareNamedSave hands one
 * callback to Driver::PrepareSave, and the steps in it build on each other. Every save but "new"
 * begins with the finished tutorial; the larger ones add progress, wallet and items, then the
 * pallet total. The caller's edit comes last, so it can override all of that.
 */
#include "playtest/prepared_saves.h"

#include <algorithm>
#include <stdexcept>

#include "player/campaign.h"
#include "player/level_ids.h"
#include "player/missions/mission_manager.h"
#include "player/player_data_manager.h"
#include "services/games_service.h"

namespace hn {
namespace {

void PlayHalfway(PlayerState& player) {
  constexpr size_t kLevelsPlayed = 24;
  for (const LevelRef& level : Campaign().first(kLevelsPlayed)) {
    // Spreads the results over 1 to 3, never 0: level 4 gets 2, level 5 gets 1 and level 6 gets 3.
    player.progress.ChangeLevelProgress(level.LevelId, 3 - level.LevelId % 3);
    player.progress.UnlockChallenge1(level.LevelId, 1);
  }
  player.wallet.AddExperience(1500);
  player.wallet.AddCash(48250);
  player.wallet.AddLetters(120);
  player.wallet.AddSmallTokens(750);
  player.wallet.AddBigTokens(100);
  player.items.ChangeUnlockData(kForklifts.Id(0), kItemBought + 1);
  player.items.ChangeUnlockData(kOperators.Id(7), kItemBought + 16);
  Missions().Advance(MISSION_PALLETS, 6);
  Missions().CompleteDailyMission(1);
  for (const ItemRange kind : {kForklifts, kPaints, kOperators, kDecals, kPosters}) {
    for (int local = 1; local < kind.count; local += 3) player.items.ChangeUnlockData(kind.Id(local), kItemUnlocked);
  }
}

/// Letters in time, the hard time, no crashes and the poster: all six challenges of a level.
void CompleteChallenges(PlayerState& player, int level) {
  player.progress.UnlockChallenge1(level, 2);
  player.progress.UnlockChallenge2(level, 2);
  player.progress.UnlockChallenge3(level, 1);
  player.progress.UnlockChallenge4(level, 1);
}

void PlayToTheEnd(PlayerState& player) {
  for (const LevelRef& level : Campaign()) {
    player.progress.ChangeLevelProgress(level.LevelId, 3);
    CompleteChallenges(player, level.LevelId);
  }
  constexpr int kFirstSeasonal = 120, kSeasonalLevels = 4 * SPECIAL_LEVELS_LAST_INDEX;
  // Relies on the four seasons having consecutive ids from 120 on, with SPECIAL_LEVELS_LAST_INDEX
  // levels each.
  for (int level = kFirstSeasonal; level < kFirstSeasonal + kSeasonalLevels; ++level) CompleteChallenges(player, level);
  // One loop covers all ids from the first training level to the last survival level, so the id
  // ranges must stay in this order. Those up to the last training level get 2, those above it 3.
  for (int level = kTrainingIdBase; level <= kSurvivalIdBase + SURVIVAL_LAST_LEVEL; ++level) {
    player.progress.ChangeLevelProgress(level, level <= kTrainingIdBase + kTrainingLastLevel ? 2 : 3);
  }
  player.wallet.AddExperience(90'000);
  player.wallet.AddCash(12'345'678);
  player.wallet.AddLetters(9999);
  player.wallet.AddSmallTokens(250);
  player.wallet.AddBigTokens(40);
  for (const ItemRange kind : {kForklifts, kPaints, kOperators, kDecals}) {
    for (int local = 0; local < kind.count; ++local) player.items.ChangeUnlockData(kind.Id(local), kItemBought);
  }
  for (int local = 0; local < kPosters.count; ++local) player.items.ChangeUnlockData(kPosters.Id(local), kItemUnlocked);
}

/// A player this far has delivered that many pallets, and the games service has each new total on its board.
void PostDeliveredPallets(Driver& driver, int pallets) {
  App().Require<IGamesService>().SignIn({});
  // Lets the sign-in take effect before the total rises; the two frames at the end let the service
  // hear of the total before the run quits.
  driver.Frames(2);
  Player().achievements.PalletsDeliveredIcrement(pallets);
  driver.Frames(2);
}

}  // namespace

void PrepareNamedSave(Driver& driver, std::string_view name, const std::function<void()>& edit) {
  if (std::ranges::count(kPreparedSaves, name) == 0) throw std::invalid_argument("there is no such prepared save");
  // Returns before any run starts, since a run alone would already write a save.
  if (name == "new") return;
  driver.PrepareSave([&] {
    Player().progress.ChangeLevelProgress(0, 3);
    for (const int volume : {SETTING_SFX_LEVEL, SETTING_MUSIC_LEVEL}) Player().settings.ChangePlayerSettings(volume, 7);
    if (name == "midway") PlayHalfway(Player());
    if (name == "everything") PlayToTheEnd(Player());
    if (name != "beginner") PostDeliveredPallets(driver, name == "midway" ? 64 : 1450);
    if (edit) edit();
  });
}

}  // namespace hn
