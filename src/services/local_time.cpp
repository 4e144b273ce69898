/*
 * Shifts the calendar's UTC time by the zone's offset at that moment.
 */
#include "services/local_time.h"

#include <ctime>

#include "engine/scene/application.h"

namespace hn {

std::chrono::local_seconds LocalNow() {
  const std::time_t utc = std::chrono::system_clock::to_time_t(App().Calendar());
  std::tm local{};
  localtime_r(&utc, &local);
  // With an offset of 7200 s, 12:00 UTC becomes 14:00.
  return std::chrono::local_seconds(std::chrono::seconds(utc + local.tm_gmtoff));
}

}  // namespace hn
