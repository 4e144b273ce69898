/*
 * Ties the player's state to the application's life: creation loads the save and then the
 * missions, while pausing or quitting stores the data locally and then tries the cloud. Milestones
 * can ask for an upload in between.
 */
#include "player/player_data_manager.h"

#include "player/cloud/cloud_save_manager.h"
#include "player/missions/mission_manager.h"
#include "player/sound_manager.h"

namespace hn {

void PlayerDataManager::TryCloudSaveAfterMilestone(const std::string& description, bool ignoreThrottle) {
  CloudSaveManager* cloud = CloudSaveManager::Instance();
  if (!cloud) return;

  // The description is copied into the callback, which may outlive this call.
  const auto success = [description] { log::Info("Milestone cloud save success: {}", description); };
  if (!ignoreThrottle) {
    cloud->SaveCurrentLocalToCloudIfAvailableThrottled(description, success, [](const std::string& error) {
      log::Warn("Milestone cloud save skipped/failed: {}", error);
    });
    return;
  }
  const auto failure = [](const std::string& error) { log::Warn("Milestone cloud save failed: {}", error); };
  // While the cloud copy is unread, the save is reported as failed and nothing is uploaded.
  if (cloud->connection.CloudCopyIsUnread()) return failure(CloudConnection::kCopyUnread);
  cloud->SaveCurrentLocalToCloud(success, failure);
}

void PlayerDataManager::OnCreate() {
  Owner().SurviveSceneLoads();
  save.LoadUserData();
  SoundManager::Instance();
  // Has to follow LoadUserData, since drawing missions reads the player's level progress.
  if (MissionManager* missions = MissionManager::Instance()) missions->InitializeMissions();
}

void PlayerDataManager::OnFirstFrame() { wallet.SetPreviousExperienceAfterUpdate(); }

void PlayerDataManager::OnApplicationPause(bool paused) {
  if (paused) SaveBeforeLeaving();
}

// Neither handler calls the base's: others still need the player data while they shut down.
void PlayerDataManager::OnApplicationQuit() { SaveBeforeLeaving(); }

void PlayerDataManager::OnDestroy() { ads.ReleaseAd(); }

void PlayerDataManager::SaveBeforeLeaving() {
  // The local save comes first, so it does not depend on the cloud attempt.
  save.SaveUserData();
  if (CloudSaveManager* cloud = CloudSaveManager::Instance()) cloud->TrySaveOnAppPause();
}

PlayerDataManager& Player() { return *PlayerDataManager::Instance(); }

}  // namespace hn
