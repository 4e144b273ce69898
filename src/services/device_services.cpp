/*
 * Chooses the on-device class behind each service interface and decides where its files lie.
 */
#include "services/device_services.h"

#include "engine/scene/application.h"
#include "services/device/desktop_platform.h"
#include "services/device/device_consent.h"
#include "services/device/device_review.h"
#include "services/device/file_analytics.h"
#include "services/device/folder_games_service.h"
#include "services/device/house_ads.h"
#include "services/device/stored_notifications.h"

namespace hn {

void ProvideDeviceServices(Application& app, const std::filesystem::path& cloudDir) {
  // The stores take their paths from this folder now, and StoredNotifications reads its file while
  // being constructed, so the data folder has to be settled before this call.
  const std::filesystem::path& data = app.DataDir();
  app.Provide<IGamesService>(std::make_shared<FolderGamesService>(cloudDir.empty() ? data / "cloud" : cloudDir));
  app.Provide<IConsentService>(std::make_shared<DeviceConsent>());
  // House ads look up the consent service and the screens only when used, so neither has to be
  // provided before them.
  app.Provide<IAdsService>(std::make_shared<HouseAds>());
  app.Provide<IAnalyticsService>(std::make_shared<FileAnalytics>(data / "analytics.jsonl"));
  app.Provide<INotificationService>(std::make_shared<StoredNotifications>(data / "notifications.json"));
  app.Provide<IReviewService>(std::make_shared<DeviceReview>());
  app.Provide<IPlatformService>(std::make_shared<DesktopPlatform>());
}

}  // namespace hn
