#pragma once

#include <optional>
#include <string_view>

#include "playtest/driver.h"

namespace hn {

/// Launches the game anew as a line "start SAVE [OPTION...]" asks (docs/playtest.md), in a data folder of its own and
/// otherwise with `options`. Throws for a save, a level or an option that it does not know.
void StartFromLine(std::optional<Driver>& driver, std::string_view line, DriverOptions options);

}  // namespace hn
