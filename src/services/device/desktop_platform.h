#pragma once

#include "services/platform_service.h"

namespace hn {

class DesktopPlatform final : public IPlatformService {
public:
  /// Web addresses only: the system would just as readily run a file.
  void OpenUrl(const std::string& url) override;
  /// Minimises the window.
  void MoveToBackground() override;
  /// The on-device services need no start-up; this only notes the environment.
  void StartOnlineServices(const std::string& environment) override;
};

}  // namespace hn
