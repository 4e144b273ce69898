#include "engine/core/handle.h"

#include <deque>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/type_name.h"

namespace hn {
namespace {

// Counters are reused but never freed or moved, so a stale handle can always read its own.
thread_local std::deque<std::uint32_t> counters;
thread_local std::vector<std::uint32_t*> freeCounters;

}  // namespace

Tracked::Tracked() {
  if (freeCounters.empty()) freeCounters.push_back(&counters.emplace_back(0));
  _generation = freeCounters.back();
  freeCounters.pop_back();
}

void Tracked::Expire() {
  if (!_generation) return;
  ++*_generation;
  freeCounters.push_back(std::exchange(_generation, nullptr));
}

void ThrowEmptyHandle(const std::type_info& handle) { throw std::logic_error("used an empty " + TypeName(handle)); }

}  // namespace hn
