#pragma once

#include <ctime>

#include "services/device_services.h"
#include "services/games_service.h"
#include "support/fake_service_screens.h"
#include "support/test_run.h"

namespace hn {

/// The moment at which this machine's wall clock reads that, in 2027. The 4th of January is a Monday.
inline CalendarTime January(int day, int hour, int minute = 0) {
  std::tm time{.tm_min = minute, .tm_hour = hour, .tm_mday = day, .tm_year = 127, .tm_isdst = -1};
  return std::chrono::system_clock::from_time_t(std::mktime(&time));
}

/// A run with the on-device services and no content.
class ServicesRun : public TestRun {
public:
  explicit ServicesRun(RunOptions options = {}, const std::filesystem::path& cloudDir = {})
      : TestRun(std::move(options)) {
    ProvideDeviceServices(app, cloudDir);
    app.Provide<IServiceScreens>(screens);
  }

  IGamesService& Games() { return app.Require<IGamesService>(); }

  void SignIn() {
    Games().SignIn({});
    Frames();
  }

  const std::shared_ptr<FakeServiceScreens> screens = std::make_shared<FakeServiceScreens>();
};

}  // namespace hn
