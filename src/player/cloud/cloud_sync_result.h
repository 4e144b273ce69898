/*
 * Carries the outcome of a synchronisation to its callers.
 */
#pragma once

#include <string>

namespace hn {

// ToString looks names up by position, so a change here needs one there.
enum class CloudSyncAction { None, UploadedLocalToCloud, DownloadedCloudToLocal, KeptLocal, KeptCloud, Failed };

const char* ToString(CloudSyncAction action);

struct CloudSyncResult {
  bool Success = false;
  CloudSyncAction Action = CloudSyncAction::None;
  std::string Message;

  std::string ToString() const;
};

}  // namespace hn
