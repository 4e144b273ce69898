#pragma once

#include "engine/scene/component.h"

namespace hn {

/// Starts the analytics service and tells `HNAnalytics` when it can be used. The first one lives for the whole run;
/// any later one destroys its own object.
class AnalyticsServiceManager : public Component {
public:
  /// Null until one has been created.
  static AnalyticsServiceManager* Instance();

  bool IsReady() const { return _isReady; }
  void InitializeAnalytics();

  void OnCreate() override;

private:
  bool _isReady = false;
};

/// A debugging aid: shows in the log that events get through.
class AnalyticsTestMainMenu : public Component {
public:
  void OnFirstFrame() override;
};

/// Starts the platform's online services, without waiting for them.
class InitializeOnlineServices : public Component {
public:
  static constexpr const char* environment = "production";

  void OnFirstFrame() override;
};

}  // namespace hn
