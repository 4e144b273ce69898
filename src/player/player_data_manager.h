#pragma once

#include <string>

#include "core/singleton.h"
#include "engine/core/event.h"
#include "player/achievements.h"
#include "player/loot/rewards.h"
#include "player/player_state.h"
#include "player/rewarded_ads.h"
#include "player/save/save_file.h"

namespace hn {

/// The one holder of the player's state (see `PlayerState`) and of what works on it. Creating it loads the save;
/// it saves when the application is paused or quits, and stays reachable to the very end of the run.
class PlayerDataManager : public Singleton<PlayerDataManager>, public PlayerState {
public:
  SaveFile save{*this};
  Achievements achievements{*this};
  Rewards rewards{*this, save, achievements};
  RewardedAds ads{*this};

  /// A cloud save has replaced the local data.
  Event<> OnPlayerDataReloaded;

  /// Uploads the save if the cloud can be used; unless told otherwise, at most once in 45 seconds.
  void TryCloudSaveAfterMilestone(const std::string& description, bool ignoreThrottle = false);

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

private:
  void SaveBeforeLeaving();
};

/// The run's player data.
PlayerDataManager& Player();

}  // namespace hn
