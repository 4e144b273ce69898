#pragma once

#include <map>

namespace hn::gl {

/// Targets that are made when first asked for, and freed once no one has asked for a few frames.
template <class Key, class Target>
class TargetCache {
public:
  template <class... Arguments>
  Target& Get(const Key& key, const Arguments&... arguments) {
    Entry& entry = _entries.try_emplace(key, arguments...).first->second;
    entry.idleFrames = 0;
    return entry.target;
  }

  /// Call it once a frame.
  void DropUnused() {
    for (auto& [key, entry] : _entries) ++entry.idleFrames;
    std::erase_if(_entries, [](const auto& each) { return each.second.idleFrames > kMostIdleFrames; });
  }

private:
  static constexpr int kMostIdleFrames = 3;

  struct Entry {
    explicit Entry(const auto&... arguments) : target(arguments...) {}
    Target target;
    int idleFrames = 0;
  };

  std::map<Key, Entry> _entries;
};

}  // namespace hn::gl
