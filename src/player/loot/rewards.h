#pragma once

#include "player/reward_view.h"

namespace hn {

class Achievements;
class SaveFile;
struct PlayerState;

/// Opens loot boxes.
class Rewards {
public:
  Rewards(PlayerState& player, SaveFile& save, Achievements& achievements)
      : _player(player), _save(save), _achievements(achievements) {}

  /// Draws an item or cash and shows it on `view`. An item is unlocked and saved here; cash is paid by the view.
  void RandomUnlockItem(IRewardView& view);
  void GiveCashReward(IRewardView& view) const;

  /// Logs what `rolls` boxes would give. Changes neither the player's data nor the run's random sequence.
  /// A seed of -1 goes on from that sequence.
  void DebugSimulateRandomUnlocks(int rolls, int seed, bool withCash, bool fromCurrentLocks) const;

private:
  void Grant(const RewardData& item, IRewardView& view);

  PlayerState& _player;
  SaveFile& _save;
  Achievements& _achievements;
};

}  // namespace hn
