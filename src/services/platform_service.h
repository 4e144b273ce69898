#pragma once

#include <string>

namespace hn {

/// What the game asks of the system around it.
class IPlatformService {
public:
  virtual ~IPlatformService() = default;

  /// Opens a web address in the browser.
  virtual void OpenUrl(const std::string& url) = 0;

  /// Sends the game to the background without ending it.
  virtual void MoveToBackground() = 0;

  /// Starts the platform's online services. Nothing waits for them.
  virtual void StartOnlineServices(const std::string& environment) = 0;
};

}  // namespace hn
