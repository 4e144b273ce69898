/*
 * Brings up analytics and the platform's online services. `OnCreate` registers the first manager
 * and starts the dependency check, whose callback marks it ready and releases the events that
 * `HNAnalytics` queued.
 */
#include "player/analytics_service_manager.h"

#include "core/texts.h"
#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "player/analytics.h"
#include "services/platform_service.h"

namespace hn {

AnalyticsServiceManager* AnalyticsServiceManager::Instance() { return App().Get<Handle<AnalyticsServiceManager>>(); }

void AnalyticsServiceManager::InitializeAnalytics() {
  IAnalyticsService& service = App().Require<IAnalyticsService>();
  // The handle lets the callback notice that the manager was destroyed while the check ran.
  service.CheckAndFixDependencies([self = Handle<AnalyticsServiceManager>(this), &service](DependencyStatus status) {
    if (!self) return;
    if (status != DependencyStatus::Available) return log::Error("Analytics service dependencies: Unavailable");
    service.SetCollectionEnabled(true);
    // Must be set before the flush below, which does nothing while `IsReady` is false.
    self->_isReady = true;
    log::Info("Analytics service is ready.");
    service.LogEvent("analytics_ready");
    HNAnalytics::FlushQueuedEvents();
  });
}

void AnalyticsServiceManager::OnCreate() {
  if (Instance()) return Owner().Destroy();
  // Registered before initialising, because the flush finds the manager through `Instance`.
  App().Get<Handle<AnalyticsServiceManager>>() = this;
  Owner().SurviveSceneLoads();
  InitializeAnalytics();
}

void AnalyticsTestMainMenu::OnFirstFrame() {
  log::Info("Analytics test started.");
  CallLater("AnalyticsTest", 2, [] {
    log::Info("Analytics ready: {}", BoolText(HNAnalytics::IsBackendReady()));
    HNAnalytics::Log("main_menu_seen");
  });
}

void InitializeOnlineServices::OnFirstFrame() { App().Require<IPlatformService>().StartOnlineServices(environment); }

}  // namespace hn
