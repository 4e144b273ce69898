/*
 * Passes unlocks, crash counts, scores and screens to the games service and keeps a table of
 * progress in the player's save. Service calls go through `SignedInService`, which gives null when
 * there is nobody to report for. An unlock writes the table, then tests for the full set twice,
 * once in the table and once in the service's own list.
 */
#include "player/achievements.h"

#include <algorithm>

#include "core/rounding.h"
#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "player/player_state.h"

namespace hn {
namespace {

constexpr double kComplete = 100;

// A missing service and a signed-out one both give null, so callers need a single test.
IGamesService* SignedInService() {
  IGamesService* service = App().Find<IGamesService>();
  return service && service->IsSignedIn() ? service : nullptr;
}

std::optional<int> CounterSlot(int id) {
  switch (id) {
    case 1: return kAchievement15Crashes;
    case 2: return kAchievement50Crashes;
    case 3: return kAchievement150Crashes;
    default: return std::nullopt;
  }
}

}  // namespace

void Achievements::UnlockAchievement(int slot) {
  IGamesService* service = SignedInService();
  if (!service) return;

  service->ReportAchievementProgress(AchievementOfSlot(slot).id, kComplete);
  // The two that no unlock of their own sets must not stand in the way of the full-set test.
  for (int unlocked : {slot, int{kAchievementFullSet}, int{kAchievementAnyUnlocked}}) {
    _player.achievementsSaveDataTable.at(unlocked) = 1;
  }
  if (TableHoldsFullSet()) UnlockFullAchievement();
  // The save's table and the service's list are separate records, so the second is asked even when
  // the first falls short.
  CheckForFullAchievement();
}

void Achievements::UnlockFullAchievement() {
  IGamesService* service = SignedInService();
  if (!service) return;
  _player.achievementsSaveDataTable[kAchievementFullSet] = 1;
  service->ReportAchievementProgress(AchievementOfSlot(kAchievementFullSet).id, kComplete);
}

void Achievements::CheckForFullAchievement() {
  IGamesService* service = SignedInService();
  if (!service) return;
  // The callback keeps `this`, so the object must outlive the request.
  service->LoadAchievements([this](const std::vector<AchievementState>& list) {
    if (list.empty()) return log::Info("No achievements returned");
    const auto allButTheFullSet = std::ssize(AllAchievements()) - 1;
    // With 20 achievements in all, exactly 19 complete ones unlock the set; a list with all 20
    // complete does not report it again.
    if (std::ranges::count_if(list, &AchievementState::Completed) == allButTheFullSet) UnlockFullAchievement();
  });
}

void Achievements::AchievementIncrement(int id, int count) {
  log::Info("Incrementing achievement");
  IGamesService* service = SignedInService();
  if (!service) return;

  const std::optional<int> slot = CounterSlot(id);
  if (slot) {
    // A reference, so the sum is written straight into the save's table.
    int& counter = _player.achievementsSaveDataTable[*slot];
    counter = SaturatingAdd(counter, count);
  }
  service->IncrementAchievement(slot ? AchievementOfSlot(*slot).id : "", count);
}

void Achievements::PostScoreOnLeaderboard(int board, std::int64_t score) const {
  if (IGamesService* service = SignedInService()) service->ReportScore(score, LeaderboardId(board));
}

void Achievements::PalletsDeliveredIcrement(int count) {
  // The total is raised first, so the posted score includes this delivery.
  _player.wallet.AddPalletsDelivered(count);
  PostScoreOnLeaderboard(kPalletsBoard, _player.wallet._totalPalletsDelivered);
}

void Achievements::ShowAchievements() const {
  if (IGamesService* service = SignedInService()) service->ShowAchievements();
}

void Achievements::ShowLeaderboard(int board) const {
  if (IGamesService* service = SignedInService()) service->ShowLeaderboard(LeaderboardId(board));
}

bool Achievements::TableHoldsFullSet() const {
  for (int slot = 0; slot < kAchievementSlotsInUse; ++slot) {
    // A slot with 15 steps fails at 14 and passes at 15, and a one-step slot passes on the 1 that
    // an unlock writes.
    if (_player.achievementsSaveDataTable[slot] < AchievementOfSlot(slot).totalSteps) return false;
  }
  return true;
}

}  // namespace hn
