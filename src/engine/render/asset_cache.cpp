#include "engine/render/asset_cache.h"

#include <vector>

namespace hn {
namespace {

struct SignedIn {
  const void* cache;
  std::function<size_t()> dropUnused;
};

std::mutex& RegistryMutex() {
  static std::mutex mutex;
  return mutex;
}

std::vector<SignedIn>& Registry() {
  static std::vector<SignedIn> caches;
  return caches;
}

}  // namespace

namespace detail {

void SignInCache(const void* cache, std::function<size_t()> dropUnused) {
  const std::scoped_lock lock(RegistryMutex());
  Registry().push_back({cache, std::move(dropUnused)});
}

void SignOutCache(const void* cache) {
  const std::scoped_lock lock(RegistryMutex());
  std::erase_if(Registry(), [&](const SignedIn& each) { return each.cache == cache; });
}

}  // namespace detail

void DropUnusedAssets() {
  const std::scoped_lock lock(RegistryMutex());
  // A model holds its materials, and a material its texture: each round may free what the next can drop.
  for (bool dropped = true; dropped;) {
    dropped = false;
    for (const SignedIn& each : Registry()) dropped |= each.dropUnused() > 0;
  }
}

}  // namespace hn
