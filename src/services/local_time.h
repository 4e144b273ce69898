#pragma once

#include <chrono>

namespace hn {

/// What the device's wall clock reads, by the run's calendar.
std::chrono::local_seconds LocalNow();

}  // namespace hn
