/*
 * Serves the platform calls on a desktop through SDL, the application and the log.
 */
#include "services/device/desktop_platform.h"

#include <SDL_error.h>
#include <SDL_misc.h>

#include "engine/core/log.h"
#include "engine/scene/application.h"

namespace hn {

void DesktopPlatform::OpenUrl(const std::string& url) {
  if (!url.starts_with("https://") && !url.starts_with("http://")) return log::Warn("Not a web address: '{}'", url);
  // SDL returns 0 for success.
  if (SDL_OpenURL(url.c_str()) != 0) log::Warn("Cannot open {}: {}", url, SDL_GetError());
}

void DesktopPlatform::MoveToBackground() { App().minimiseRequested(); }

void DesktopPlatform::StartOnlineServices(const std::string& environment) {
  log::Info("Services run on the device; environment '{}'", environment);
}

}  // namespace hn
