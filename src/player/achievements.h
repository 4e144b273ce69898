#pragma once

#include <cstdint>

#include "services/games_entry.h"

namespace hn {

struct PlayerState;

/// Reports achievements and scores to the games service and mirrors them in the save.
/// While nobody is signed in, nothing is reported or recorded.
class Achievements {
public:
  explicit Achievements(PlayerState& player) : _player(player) {}

  /// `slot` is an `AchievementSlot`.
  void UnlockAchievement(int slot);
  void UnlockFullAchievement();
  /// Asks the service, and unlocks the full set if all the others are complete there.
  void CheckForFullAchievement();

  /// Counts crashes: id 1 towards 15 of them, id 2 towards 50, id 3 towards 150.
  void AchievementIncrement(int id, int count);

  /// `board` is 1 to 9; the game posts only to `kPalletsBoard`, and the rodeo boards are only opened.
  void PostScoreOnLeaderboard(int board, std::int64_t score) const;
  /// Adds to the total of delivered pallets, signed in or not, and posts the total.
  void PalletsDeliveredIcrement(int count);

  /// The service's screens.
  void ShowAchievements() const;
  void ShowLeaderboard(int board) const;

private:
  bool TableHoldsFullSet() const;

  PlayerState& _player;
};

}  // namespace hn
