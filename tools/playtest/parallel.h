#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace hn {

/// Runs `job` for each index below `count`, each in a process of its own and on all cores, and gives their answers in
/// order. A job that crashes, throws or leaks under the sanitizer has no answer. Call it before any window is opened.
std::vector<std::optional<std::string>> RunInParallel(int count, const std::function<std::string(int)>& job);

}  // namespace hn
