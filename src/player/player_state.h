#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "player/inventory.h"
#include "player/level_progress.h"
#include "player/player_settings.h"
#include "player/run_state.h"
#include "player/wallet.h"

namespace hn {

/// Everything that is known of the player. Changes reach the disk with the next save.
struct PlayerState {
  Wallet wallet;
  LevelProgress progress;
  Inventory items;
  PlayerSettings settings;
  RunState run;

  std::array<int, 50> achievementsSaveDataTable{};
  std::string _collectBoxTime;
  std::int64_t _currentSaveUtcTicks = 0;
};

}  // namespace hn
