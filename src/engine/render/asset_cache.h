#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace hn {

/// Assets by name, made on first use and shared by all runs on all threads. References to them stay valid.
template <class T>
class AssetCache {
public:
  template <class Make>
  const T& Get(std::string_view name, const Make& make) {
    const std::scoped_lock lock(_mutex);
    auto found = _assets.find(name);
    if (found == _assets.end()) found = _assets.emplace(name, make()).first;
    return found->second;
  }

private:
  std::mutex _mutex;
  std::map<std::string, T, std::less<>> _assets;
};

}  // namespace hn
