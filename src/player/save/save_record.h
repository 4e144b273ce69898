#pragma once

#include "player/player_state.h"
#include "player/save/save_data.h"

namespace hn {

/// The saved part of `player` as a signed record.
SaveData ToSaveData(const PlayerState& player);

/// Replaces the saved part of `player`.
void ApplySaveData(const SaveData& data, PlayerState& player);

}  // namespace hn
