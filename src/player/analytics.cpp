/*
 * Sends events to the analytics service, or holds them in a `Queue` while the service is not
 * ready. `Log` chooses between the two, and `FlushQueuedEvents` later empties the queue through
 * the same `Send`. The queue is kept by the application object, so the static methods share it.
 */
#include "player/analytics.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "player/analytics_service_manager.h"

namespace hn {
namespace {

struct Queue {
  std::vector<HNAnalytics::QueuedEvent> _queuedEvents;
  bool _flushed = false;
};

void Send(const HNAnalytics::QueuedEvent& event) {
  IAnalyticsService& service = App().Require<IAnalyticsService>();
  if (event.Parameters.empty()) {
    service.LogEvent(event.Name);
  } else {
    service.LogEvent(event.Name, event.Parameters);
  }
  log::Info("[Analytics SENT] {}", event.Name);
}

}  // namespace

void HNAnalytics::Log(const std::string& name, AnalyticsParameters parameters) {
  log::Info("[Analytics CALL] {}", name);
  QueuedEvent event{name, std::move(parameters)};
  if (IsBackendReady()) return Send(event);
  log::Info("[Analytics QUEUED] {}", name);
  App().Get<Queue>()._queuedEvents.push_back(std::move(event));
}

void HNAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
  if (!IsBackendReady()) return;
  App().Require<IAnalyticsService>().SetUserProperty(name, value);
  log::Info("[Analytics Property] {} = {}", name, value);
}

bool HNAnalytics::IsBackendReady() {
  const AnalyticsServiceManager* manager = AnalyticsServiceManager::Instance();
  return manager && manager->IsReady();
}

void HNAnalytics::FlushQueuedEvents() {
  Queue& queue = App().Get<Queue>();
  // Readiness is tested first: if it came second, an early call would set `_flushed` and the
  // waiting events would never be sent.
  if (!IsBackendReady() || std::exchange(queue._flushed, true)) return;
  for (const QueuedEvent& event : queue._queuedEvents) Send(event);
  log::Info("[Analytics] Flushed queued events: {}", queue._queuedEvents.size());
  queue._queuedEvents.clear();
}

}  // namespace hn
