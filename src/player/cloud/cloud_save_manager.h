#pragma once

#include <string>

#include "core/singleton.h"
#include "player/cloud/cloud_connection.h"
#include "player/cloud/cloud_sync.h"

namespace hn {

/// Keeps the player's save and its copy in the games service in step.
class CloudSaveManager : public Singleton<CloudSaveManager>, private ILocalSave {
public:
  using CloudAvailabilityState = hn::CloudAvailabilityState;
  using CloudSyncAction = hn::CloudSyncAction;
  using CloudSyncResult = hn::CloudSyncResult;

  CloudConnection connection;
  CloudSync sync{connection, *this};

  /// The player's own upload: never throttled, and never held back.
  void SaveCurrentLocalToCloud(CloudSuccess success, CloudFailure failure);
  void SaveCurrentLocalToCloudIfAvailable(CloudSuccess success, CloudFailure failure);

  /// An automatic upload. It is refused during a synchronisation, within 45 seconds of the last upload, and while it
  /// would overwrite a cloud copy that a synchronisation failed to read.
  void SaveCurrentLocalToCloudIfAvailableThrottled(const std::string& description, CloudSuccess success,
                                                   CloudFailure failure);
  /// The same, but quietly skipped whenever it is not the moment, the unread cloud copy included.
  void TrySaveOnAppPause();

  /// Replaces the local save by the cloud copy and raises `OnPlayerDataReloaded`.
  void LoadCloudIntoLocal(CloudSuccess success, CloudFailure failure);

  void OnCreate() override;

private:
  Bytes Export() const override;
  bool Import(const Bytes& bytes) override;
};

/// The run's cloud save. Not to be called once the application is quitting.
CloudSaveManager& Cloud();

}  // namespace hn
