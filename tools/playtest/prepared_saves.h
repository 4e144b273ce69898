#pragma once

#include <array>
#include <string_view>

#include "playtest/driver.h"

namespace hn {

/// "new" is no save at all; "beginner" has done the tutorial; "midway" is in the fourth warehouse; "everything" has
/// all the stars, all the items and a fortune.
inline constexpr std::array<std::string_view, 4> kPreparedSaves{"new", "beginner", "midway", "everything"};

/// Writes that save into the driver's data folder, changed by `edit` unless it is "new". Throws for an unknown name.
void PrepareNamedSave(Driver& driver, std::string_view name, const std::function<void()>& edit = {});

}  // namespace hn
