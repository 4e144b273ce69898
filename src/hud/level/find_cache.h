#pragma once

#include <string>
#include <unordered_map>

#include "engine/scene/application.h"

namespace hn {

/// Scene objects by name. One that is missing or gone is searched for again on every call.
class FindCache {
public:
  Object* FindCached(const std::string& name) {
    if (name.empty()) return nullptr;
    Handle<Object>& cached = _findCache[name];
    if (!cached) cached = Scenes().Find(name);
    return cached;
  }

  template <class T>
  T* FindCachedComponent(const std::string& name) {
    Object* object = FindCached(name);
    return object ? object->Get<T>() : nullptr;
  }

  void ClearFindCache() { _findCache.clear(); }

private:
  std::unordered_map<std::string, Handle<Object>> _findCache{64};
};

}  // namespace hn
