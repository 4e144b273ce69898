#include "app/game.h"

#include "content/content.h"
#include "engine/input/input.h"
#include "engine/input/picking.h"
#include "engine/render/asset_cache.h"
#include "player/analytics_service_manager.h"
#include "player/campaign.h"
#include "services/device_services.h"

namespace hn {

void SetUpGame(Application& app, const std::filesystem::path& cloudDir) {
  app.Get<InputState>();
  app.Get<MousePicking>();
  ProvideDeviceServices(app, cloudDir);
  // Read before the first frame, so that a mistake in the list stops the launch and names its line.
  Campaign();
  RegisterContent(app);
  // The scene before lets go of its models and pictures here, and those that no other scene uses are freed.
  app.scenes.sceneLoaded.Subscribe([](const std::string&) { DropUnusedAssets(); });

  Object& services = app.scenes.CreateObject("Services");
  services.Add<AnalyticsServiceManager>();
  services.Add<InitializeOnlineServices>();
}

}  // namespace hn
