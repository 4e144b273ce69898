#pragma once

#include <string>
#include <string_view>

#include "playtest/driver.h"

namespace hn {

/// Runs commands, one a line or separated by ';', and returns what each `look` saw, a JSON object a line. Throws,
/// naming the command, when one is malformed or cannot be done. docs/playtest.md lists the commands.
std::string RunScript(Driver& driver, std::string_view script);

}  // namespace hn
