#pragma once

#include <string>

#include "services/analytics_service.h"

namespace hn {

/// Every analytics event goes through here. Those logged before the service is ready wait, in order, until it is.
class HNAnalytics {
public:
  struct QueuedEvent {
    std::string Name;
    AnalyticsParameters Parameters;
  };

  /// `HNAnalytics::Log("level_start", {{"level_id", "7"}, {"level_time", 42}})`.
  static void Log(const std::string& name, AnalyticsParameters parameters = {});
  /// Lost if the service is not ready.
  static void SetUserProperty(const std::string& name, const std::string& value);

  static bool IsBackendReady();
  /// Sends the waiting events, once in a run.
  static void FlushQueuedEvents();
};

}  // namespace hn
