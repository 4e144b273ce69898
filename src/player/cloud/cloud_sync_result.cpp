/*
 * Turns sync actions and results into text for the log.
 */
#include "player/cloud/cloud_sync_result.h"

#include <fmt/core.h>

#include <array>

#include "core/texts.h"

namespace hn {

const char* ToString(CloudSyncAction action) {
  // Indexed by the enumerator's value, so KeptLocal is entry 3; a value outside the table makes
  // at() throw.
  constexpr std::array kNames{"None",  "UploadedLocalToCloud", "DownloadedCloudToLocal", "KeptLocal", "KeptCloud",
                              "Failed"};
  return kNames.at(static_cast<int>(action));
}

std::string CloudSyncResult::ToString() const {
  return fmt::format("Success={}, Action={}, Message={}", BoolText(Success), hn::ToString(Action), Message);
}

}  // namespace hn
