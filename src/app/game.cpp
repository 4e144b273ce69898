#include "app/game.h"

#include "content/content.h"
#include "engine/input/input.h"
#include "engine/input/picking.h"
#include "player/analytics_service_manager.h"
#include "services/device_services.h"

namespace hn {

void SetUpGame(Application& app, const std::filesystem::path& cloudDir) {
  app.Get<InputState>();
  app.Get<MousePicking>();
  ProvideDeviceServices(app, cloudDir);
  RegisterContent(app);

  Object& services = app.scenes.CreateObject("Services");
  services.Add<AnalyticsServiceManager>();
  services.Add<InitializeOnlineServices>();
}

}  // namespace hn
