#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace hn {

namespace detail {
void SignInCache(const void* cache, std::function<size_t()> dropUnused);
void SignOutCache(const void* cache);
}  // namespace detail

/// Lets go of the cached assets that nothing outside their caches holds any more, so that a run that goes through many
/// levels does not keep them all. Call it between scenes, when no one holds a reference into a cache.
void DropUnusedAssets();

/// Assets by name, made on first use and shared by all runs on all threads. References to them stay valid until
/// DropUnusedAssets.
template <class T>
class AssetCache {
public:
  /// `inUse` tells whether anything outside the cache holds an asset. Without it the cache keeps all it made.
  explicit AssetCache(bool (*inUse)(const T&) = nullptr) : _inUse(inUse) {
    if (_inUse) detail::SignInCache(this, [this] { return DropUnused(); });
  }
  ~AssetCache() {
    if (_inUse) detail::SignOutCache(this);
  }
  AssetCache(const AssetCache&) = delete;
  AssetCache& operator=(const AssetCache&) = delete;

  template <class Make>
  const T& Get(std::string_view name, const Make& make) {
    const std::scoped_lock lock(_mutex);
    auto found = _assets.find(name);
    if (found == _assets.end()) found = _assets.emplace(name, make()).first;
    return found->second;
  }

private:
  size_t DropUnused() {
    const std::scoped_lock lock(_mutex);
    return std::erase_if(_assets, [this](const auto& each) { return !_inUse(each.second); });
  }

  bool (*_inUse)(const T&);
  std::mutex _mutex;
  std::map<std::string, T, std::less<>> _assets;
};

/// For a cache of shared assets: whether anyone but the cache holds one.
template <class T>
bool HeldElsewhere(const T& shared) {
  return shared.use_count() > 1;
}

}  // namespace hn
