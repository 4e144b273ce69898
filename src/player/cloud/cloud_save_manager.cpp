/*
 * Moves whole saves between the player data and the cloud connection. An upload exports the
 * player's current state and hands the bytes to the connection; a load goes the other way through
 * the import and then announces the new data. The automatic uploads check their conditions before
 * they export anything, while the manual one goes straight to the connection. Until OnCreate has
 * chosen a provider, CanUseCloud is false and the automatic uploads are refused.
 */
#include "player/cloud/cloud_save_manager.h"

#include "player/cloud/games_service_cloud_save_provider.h"
#include "player/cloud/null_cloud_save_provider.h"
#include "player/player_data_manager.h"
#include "player/save/save_bytes.h"

namespace hn {
namespace {

constexpr const char* kNotAvailable = "Cloud is not available.";

}  // namespace

void CloudSaveManager::SaveCurrentLocalToCloud(CloudSuccess success, CloudFailure failure) {
  connection.SaveCloudBytes(Export(), "Manual/auto cloud save", success, failure);
}

void CloudSaveManager::SaveCurrentLocalToCloudIfAvailable(CloudSuccess success, CloudFailure failure) {
  if (!connection.CanUseCloud()) return Notify(failure, kNotAvailable);
  SaveCurrentLocalToCloud(success, failure);
}

void CloudSaveManager::SaveCurrentLocalToCloudIfAvailableThrottled(const std::string& description, CloudSuccess success,
                                                                   CloudFailure failure) {
  if (!connection.CanUseCloud()) return Notify(failure, kNotAvailable);
  if (sync.IsSyncing()) return Notify(failure, "Cloud sync is in progress.");
  if (connection.ShouldThrottleCloudUpload()) return Notify(failure, "Cloud upload throttled.");
  if (connection.CloudCopyIsUnread()) return Notify(failure, CloudConnection::kCopyUnread);
  connection.SaveCloudBytes(Export(), description, success, failure);
}

void CloudSaveManager::TrySaveOnAppPause() {
  // Tested up front because a refusal by the throttled upload would reach the failure callback
  // below and log a warning. A running transfer is checked here only.
  const bool busy = sync.IsSyncing() || connection.IsTransferring();
  if (!connection.CanUseCloud() || busy || connection.ShouldThrottleCloudUpload() || connection.CloudCopyIsUnread()) {
    return;
  }
  SaveCurrentLocalToCloudIfAvailableThrottled(
      "Background/pause cloud save", [] { log::Info("Background cloud save success."); },
      [](const std::string& error) { log::Warn("Background cloud save skipped/failed: {}", error); });
}

void CloudSaveManager::LoadCloudIntoLocal(CloudSuccess success, CloudFailure failure) {
  const auto loaded = [=, this](const Bytes& bytes) {
    // A provider reports an empty block as a success, so it is caught here, before the import can
    // touch the local save.
    if (bytes.empty()) return Notify(failure, "Cloud returned empty save bytes.");
    if (!Import(bytes)) return Notify(failure, "Failed to import cloud save bytes into local save.");
    // Comes before the reload announcement, so that whoever reacts to it finds the wallet already
    // updated.
    Player().wallet.SetPreviousExperienceAfterUpdate();
    Player().OnPlayerDataReloaded();
    Notify(success);
  };
  connection.LoadCloudBytes(loaded, failure);
}

void CloudSaveManager::OnCreate() {
  Owner().SurviveSceneLoads();
  // Without a games service the null provider steps in: it can be initialized but never signs in,
  // so CanUseCloud stays false.
  if (IGamesService* service = App().Find<IGamesService>()) {
    connection.SetProvider(std::make_unique<GamesServiceCloudSaveProvider>(*service));
  } else {
    connection.SetProvider(std::make_unique<NullCloudSaveProvider>());
  }
}

Bytes CloudSaveManager::Export() const { return SerializeSaveDataToBytes(Player().save.BuildSaveData()); }

bool CloudSaveManager::Import(const Bytes& bytes) { return Player().save.ImportSaveBytes(bytes, true); }

CloudSaveManager& Cloud() {
  Player();  // The older of the two hears of the quit first, and the player data needs the cloud for its last upload.
  return *Handle<CloudSaveManager>(CloudSaveManager::Instance());
}

}  // namespace hn
