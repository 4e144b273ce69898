#pragma once

#include <functional>
#include <string>

#include "player/cloud/cloud_connection.h"
#include "player/cloud/cloud_sync_result.h"
#include "player/cloud/local_save.h"
#include "player/cloud/sync_plan.h"

namespace hn {

/// Brings the local save and the cloud copy in step: the one with more progress replaces the other.
/// Every run ends in the result callback; if anything went wrong, the failure callback comes first.
/// A download does not raise `OnPlayerDataReloaded`: whoever asked sees it in the result.
class CloudSync {
public:
  using Done = std::function<void(const CloudSyncResult&)>;

  CloudSync(CloudConnection& connection, ILocalSave& local) : _connection(connection), _local(local) {}

  /// The launch's one synchronisation; later calls succeed at once and do nothing.
  void TryStartupSyncOnce(Done done, CloudFailure failure);
  void InitializeAuthenticateAndSync(Done done, CloudFailure failure);
  void InitializeAndSync(Done done, CloudFailure failure);
  void SyncLocalAndCloud(Done done, CloudFailure failure);

  bool IsSyncing() const { return _isSyncing; }

private:
  struct Caller {
    Done done;
    CloudFailure failure;

    void Fail(const std::string& error, const CloudSyncResult& result) const;
  };

  void InitializeThen(const Caller& caller, std::function<void()> next);
  bool Refuse(const Caller& caller);
  Bytes TryGetLocalSaveBytes() const;
  void OnSyncCloudLoadFailed(const Caller& caller, const std::string& error);
  void OnSyncCloudBytesLoaded(const Caller& caller, const Bytes& local, const Bytes& cloud);
  void Upload(const Caller& caller, int syncCase, const SyncPlan::Upload& upload, const Bytes& local);
  void Download(const Caller& caller, int syncCase, const SyncPlan::Download& download, const Bytes& cloud);
  void Succeed(const Caller& caller, CloudSyncAction action, const std::string& message);
  void Fail(const Caller& caller, const std::string& error, const std::string& message);

  CloudConnection& _connection;
  ILocalSave& _local;
  bool _isSyncing = false;
  bool _startupSyncAttempted = false;
};

}  // namespace hn
