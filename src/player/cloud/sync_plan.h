#pragma once

#include <string>
#include <variant>

#include "engine/core/log.h"
#include "player/cloud/cloud_sync_result.h"
#include "player/cloud/sync_decision.h"

namespace hn {

/// What a synchronisation does in each case, and the words in which it reports that.
struct SyncPlan {
  /// The local save replaces the cloud copy.
  struct Upload {
    std::string description;
    std::string success;
    std::string failurePrefix;
    CloudSyncAction failureAction = CloudSyncAction::Failed;
    const char* logName = "upload";
  };

  /// The cloud copy replaces the local save.
  struct Download {
    std::string success;
    std::string error;
    std::string failure;
  };

  /// Nothing is moved.
  using Finish = CloudSyncResult;

  SyncCase syncCase;
  std::string branch;  ///< For the log.
  log::Level level = log::Level::Info;
  std::variant<Upload, Download, Finish> step;
};

SyncPlan PlanSync(const SyncSide& local, const SyncSide& cloud);

}  // namespace hn
